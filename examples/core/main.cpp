// orvex-example-core: a core-profile form on Orvex. With --print-context
// it prints the context it got as one line and ends, without the loop.
#include "CoreForm.h"

#include <orvex/Application.h>
#include <orvex/CommandLine.h>

#include <algorithm>
#include <cstdio>

using namespace orvex;

TCoreForm* CoreForm = nullptr;

namespace {

bool Asked(const std::vector<std::string>& arguments, const char* option)
{
    return std::find(arguments.begin() + 1, arguments.end(), option) != arguments.end();
}

}  // namespace

int main(int argc, char** argv)
{
    const std::vector<std::string> arguments = CommandLineArguments(argc, argv);
    int status = 0;
    try {
        Application.Initialize();
        Application.CreateForm(CoreForm);
        if (Asked(arguments, "--print-context")) {
            std::printf("%s\n", DescribeGlContext(CoreForm->GlContextInfo()).c_str());
            std::fflush(stdout);
        } else {
            Application.Run();
        }
    } catch (const Exception& e) {
        Application.ShowException(e);
        status = 1;
    }
    Application.Finalize();
    return status;
}
