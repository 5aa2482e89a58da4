// A form that counts the key-downs of N and their typed characters, and
// says how many it saw when it ends (Esc, from TOrvex). A frame is drawn
// for the keys as for the demo's: the count is of what reached the
// handlers, not of what was drawn.
#include <orvex/Orvex.h>

#include <cstdio>

using namespace orvex;

class TCountingForm : public TOrvex {
public:
    explicit TCountingForm(TComponent* owner) : TOrvex(owner)
    {
        KeyPreview = true;
        OnKeyDown = [this](TObject*, std::uint16_t& key, TShiftState) {
            if (key == 'N')
                ++KeyDowns;
        };
        OnKeyPress = [this](TObject*, char16_t& key) {
            if (key == u'n')
                ++Typed;
        };
    }

    void DrawScene() override {}

    long KeyDowns = 0;
    long Typed = 0;
};

TCountingForm* CountingForm = nullptr;

int main()
{
    Application.Initialize();
    Application.CreateForm(CountingForm);
    CountingForm->InfoInCaption = false;
    CountingForm->SetCaption("key counter");
    Application.Run();
    std::printf("%ld %ld\n", CountingForm->KeyDowns, CountingForm->Typed);
    Application.Finalize();
    return 0;
}
