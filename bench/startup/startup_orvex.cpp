// The demo form started as orvex-demo starts it, until its first frame in
// the shown window; then it reports and ends.
#include "FirstFrameReport.h"
#include "Unit1.h"

namespace {

class FirstFrameForm : public TForm1 {
public:
    using TForm1::TForm1;

    void RenderFrame() override
    {
        TForm1::RenderFrame();
        if (!reported_ && Visible()) {
            reported_ = true;
            ReportFirstFrame();
            Application.Terminate();
        }
    }

private:
    bool reported_ = false;
};

FirstFrameForm* form = nullptr;

}  // namespace

int main()
{
    Application.Initialize();
    Application.CreateForm(form);
    Application.Run();
    Application.Finalize();
    return 0;
}
