#include "Dialogs.h"

#include "Application.h"
#include "WindowSystem.h"

#include <cstdio>
#include <utility>

namespace orvex {

namespace {

DialogSink& Sink()
{
    static DialogSink sink;
    return sink;
}

void PrintBox(const DialogRecord& record)
{
    std::fprintf(stderr, "%s: %s\n", record.title.c_str(), record.text.c_str());
}

// The program-wide modal state of an open box, ended however the box ends.
class ModalBoxScope {
public:
    ModalBoxScope() { BeginModalBox(); }
    ~ModalBoxScope() { EndModalBox(); }
    ModalBoxScope(const ModalBoxScope&) = delete;
    ModalBoxScope& operator=(const ModalBoxScope&) = delete;
};

// Where no box can be shown (no display) the text goes to stderr; a box
// closed by a request to end was seen.
void ShowBox(const DialogRecord& record)
{
    if (!ShowNativeBox(record) && !BoxClosedByEndRequest())
        PrintBox(record);
}

// The box is modal for the whole program (the sink's stand-in too): input
// meanwhile is dropped, and a request to end the program closes it and
// ends the program instead of waiting for it. Once ending, no box opens;
// its text goes to stderr.
void Deliver(const DialogRecord& record)
{
    const ModalBoxScope modal;
    if (EndRequested()) {
        PrintBox(record);
        Application.Terminate();
        return;
    }
    if (Sink())
        Sink()(record);
    else
        ShowBox(record);
    if (BoxClosedByEndRequest())
        Application.Terminate();
}

}  // namespace

DialogSink SetDialogSink(DialogSink sink) { return std::exchange(Sink(), std::move(sink)); }

void ShowMessage(const std::string& text)
{
    Deliver({DialogRecord::Kind::Message, Application.Title, text, nullptr});
}

void ShowInformationBox(HWND owner, const std::string& text, const std::string& title)
{
    Deliver({DialogRecord::Kind::Information, title, text, owner});
}

void ShowErrorBox(const std::string& text, const std::string& title)
{
    Deliver({DialogRecord::Kind::Error, title, text, nullptr});
}

}  // namespace orvex
