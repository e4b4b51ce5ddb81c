#pragma once

// The exception edge and the application-wide services of the forms.
//
// Every handler that Qt triggers (a click, a key, a focus change, a grid's title click)
// runs behind one edge: the silent abort (db::EAbort) shows nothing; any other exception
// goes to the installed exception handler (the error window of the module), or, when none
// is installed, to a plain error message through the modal seam. Nothing ever propagates
// into Qt.

#include <QString>

#include <exception>
#include <functional>

namespace ui {

// Application.OnException: receives every exception a handler lets escape, except the
// silent abort. Install nullptr to go back to the plain error message.
using ExceptionHandler = std::function<void(const std::exception& error)>;
void SetOnException(ExceptionHandler handler);

// Runs at the outermost edge after a handler failed (silent abort included), before the
// error is shown: the module rolls back a transaction the handler left open.
void SetFailureCleanup(std::function<void()> cleanup);

// Runs `action` behind the edge. Returns false when it raised (the error has been
// reported, or swallowed when it was the silent abort).
bool Guard(const std::function<void()>& action) noexcept;

// Reports the exception being handled (call inside a catch block) as the edge does.
void HandleException() noexcept;

// The text of an exception as the user reads it: the server's message of a database
// error, the message of our own errors.
QString ExceptionMessage(const std::exception& error);

// Application.ProcessMessages: runs pending events once, never waits.
void ProcessMessages();

// Screen.Cursor := crHourGlass ... crDefault, restored also on failure.
class WaitCursor {
public:
    WaitCursor();
    ~WaitCursor();
    WaitCursor(const WaitCursor&) = delete;
    WaitCursor& operator=(const WaitCursor&) = delete;
};

// The application's title (the caption of ShowMessage windows).
void SetApplicationTitle(const QString& title);
QString ApplicationTitle();

}  // namespace ui
