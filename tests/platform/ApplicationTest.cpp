/*
 * Tests the life of the global Application: creating its main form, running and ending its loop,
 * reporting what handlers throw, and freeing forms at exit. Application is shared by the tests in
 * this process, so the fixture initialises it before and after each one. ProbeForm supplies the
 * failures, in creation or after a paint, and DialogRecorder collects the reports that would
 * otherwise be shown. The exit test runs in a child process, because it ends the process it runs
 * in.
 */
#include "Application.h"
#include "GlTestSupport.h"

#include <cstdio>
#include <cstdlib>
#include <new>

using namespace orvex;

namespace {

// A bare form whose creation or painting can be made to throw.
class ProbeForm : public TForm {
public:
    explicit ProbeForm(TComponent* owner) : TForm(owner, Resource()) {}

    void Create() override
    {
        // The handle is asked for before the throw, so a failed creation has a window to give back
        // as well as an object.
        Handle();
        if (failCreate)
            throw Exception("creation failed");
    }
    void WndProc(TMessage& message) override
    {
        // The normal paint is finished first; the exception then leaves through WndProc, as one
        // from a paint handler would. An empty paintThrows is skipped.
        TForm::WndProc(message);
        if (message.Msg == WM_PAINT && paintThrows)
            paintThrows();
    }

    // Static because CreateForm constructs the form itself, so a test has no object to set this on
    // beforehand. It outlives the form and has to be cleared after use.
    static inline bool failCreate = false;
    std::function<void()> paintThrows;

private:
    static TFormResource Resource()
    {
        TFormResource resource;
        resource.Width = 100;
        resource.Height = 80;
        resource.Caption = "probe";
        return resource;
    }
};

class ApplicationTest : public ::testing::Test {
protected:
    void SetUp() override { Application.Initialize(); }
    void TearDown() override
    {
        // The form goes before Application is initialised again. After a failed creation the
        // pointer is null and the delete does nothing.
        delete form;
        ProbeForm::failCreate = false;
        Application.Initialize();
    }

    DialogRecorder dialogs;
    ProbeForm* form = nullptr;
};

TEST_F(ApplicationTest, FirstFormCreatedIsTheMainForm)
{
    Application.CreateForm(form);
    ASSERT_NE(form, nullptr);
    EXPECT_EQ(Application.MainForm(), form);
    EXPECT_TRUE(form->HandleAllocated());
    EXPECT_FALSE(form->Visible());
}

TEST_F(ApplicationTest, FormWhoseCreationThrowsIsFreedAndTheErrorPassesOn)
{
    ProbeForm::failCreate = true;
    EXPECT_THROW(Application.CreateForm(form), Exception);
    // The caller's pointer must come back null, or TearDown would delete the freed form a second
    // time.
    EXPECT_EQ(form, nullptr);
    EXPECT_EQ(Application.MainForm(), nullptr);
    EXPECT_EQ(Application.ComponentCount(), 0);
}

TEST_F(ApplicationTest, ClosingTheMainFormEndsTheLoop)
{
    Application.CreateForm(form);
    int closes = 0;
    form->OnClose = [&closes](TObject*, TCloseAction&) { ++closes; };
    // Queued before Run, so that the loop finds the request waiting and can return; without it the
    // test would hang.
    PushCloseRequest(*form);
    Application.Run();
    EXPECT_EQ(closes, 1);
    EXPECT_TRUE(Application.Terminated());
}

TEST_F(ApplicationTest, RefusedCloseKeepsTheLoopGoing)
{
    Application.CreateForm(form);
    form->OnClose = [](TObject*, TCloseAction& action) { action = TCloseAction::caNone; };
    // Perform delivers the close directly, so the refusal is known without running the loop.
    form->Perform(WM_CLOSE);
    EXPECT_FALSE(Application.Terminated());
}

TEST_F(ApplicationTest, OtherFormsAreHiddenOnClose)
{
    Application.CreateForm(form);
    // Lives on the stack and is not made by CreateForm, so it is not the main form; closing it may
    // only hide it, since its destructor still runs at the end of the test.
    ProbeForm second(nullptr);
    second.Show();
    second.Close();
    EXPECT_FALSE(second.Visible());
    EXPECT_FALSE(Application.Terminated());
}

// One kind of exception thrown from a paint, with the text the error dialog must show for it.
struct HandlerFault {
    const char* name;
    std::function<void()> raise;
    std::string reported;
};

class HandlerFaultTest : public ApplicationTest, public ::testing::WithParamInterface<HandlerFault> {};

TEST_P(HandlerFaultTest, IsReportedAndTheLoopGoesOn)
{
    Application.CreateForm(form);
    form->paintThrows = GetParam().raise;
    // Exposes queued together make one paint: one at a time, two paints.
    for (int paint = 0; paint < 2; ++paint) {
        PushExpose(*form);
        PumpEvents();
    }
    // The second record shows that the loop still delivered a paint after the first fault.
    // Stopping here on a wrong count also keeps the index below in range.
    ASSERT_EQ(dialogs.records.size(), 2u);
    EXPECT_EQ(dialogs.records[0].kind, DialogRecord::Kind::Error);
    EXPECT_EQ(dialogs.records[0].title, Application.Title);
    EXPECT_EQ(dialogs.records[0].text, GetParam().reported);
    EXPECT_FALSE(Application.Terminated());
}

// The text for bad_alloc is taken from what() because its wording differs between standard
// libraries.
INSTANTIATE_TEST_SUITE_P(
    Faults, HandlerFaultTest,
    ::testing::Values(HandlerFault{"Exception", [] { throw Exception("Błąd rysowania"); }, "Błąd rysowania"},
                      HandlerFault{"StdException", [] { throw std::bad_alloc(); }, std::bad_alloc().what()},
                      HandlerFault{"Other", [] { throw 42; }, ""}),
    [](const ::testing::TestParamInfo<HandlerFault>& info) { return std::string(info.param.name); });

TEST_F(ApplicationTest, CaptionIsTheWindowTitleInUtf8)
{
    Application.CreateForm(form);
    form->SetCaption("Mgła nad jeziorem – źdźbło");
    EXPECT_EQ(NativeCaption(*form), "Mgła nad jeziorem – źdźbło");
}

// Creates a form of the application, reports the teardown steps on stderr
// and leaves through exit(), as a library's error handler may.
[[noreturn]] void ExitWithAFormAlive()
{
    ProbeForm* alive = nullptr;
    Application.CreateForm(alive);
    // Set after the form is created, so only the steps from here on reach stderr, where the parent
    // looks for them.
    SetTraceObserver([](const std::string& step) { std::fprintf(stderr, "step %s\n", step.c_str()); });
    // exit() runs the static destructors but does not unwind this function, and nothing here
    // deletes the form, so freeing it is left to the teardown of the application.
    std::exit(3);
}

// The form is freed during exit while the application is still whole, and
// nothing runs on it afterwards (the sanitizers tell a half-destroyed one).
TEST(ApplicationLifetimeTest, ExitWithFormsAliveFreesThemWhileTheApplicationIsWhole)
{
    // A new process of its own, with a display connection of its own.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(ExitWithAFormAlive(), ::testing::ExitedWithCode(3), "step DestroyWindow");
}

}  // namespace
