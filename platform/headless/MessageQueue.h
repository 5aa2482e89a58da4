// The headless back-end's own message queue: what the back-end itself
// sends (sizes, system commands), what programs and tests queue as input
// (TForm::QueueMessage), and paints, held back until nothing else waits.
#pragma once

#include "WindowSystem.h"

namespace orvex::headless {

void PostMessageOf(HWND window, unsigned msg, WPARAM wParam, LPARAM lParam);
// One paint for any number of requests, once the queue is empty.
void PostPaint(HWND window);
// A window going away leaves nothing in the queue.
void ForgetMessagesOf(HWND window);
// A message or a paint waits.
bool MessagesWaiting();
// Empties the queue and the keyboard's state, at the stop.
void ForgetAllMessages();

}  // namespace orvex::headless
