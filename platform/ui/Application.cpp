#include "platform/ui/Application.h"

#include <QApplication>
#include <QCoreApplication>
#include <QCursor>
#include <QtDebug>

#include <algorithm>
#include <vector>

#include "platform/data/Errors.h"
#include "platform/ui/ControlAccess.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/EditCtrls.h"

namespace ui {

namespace {

ExceptionHandler& exceptionHandler() {
    static ExceptionHandler handler;
    return handler;
}

std::function<void()>& failureCleanup() {
    static std::function<void()> cleanup;
    return cleanup;
}

QString& applicationTitle() {
    static QString title;
    return title;
}

// Depth of nested edges: a modal form shown from a handler runs handlers of its own, and
// only the outermost edge may roll back what the whole chain left open.
int edgeDepth = 0;

struct Deferred {
    int depth;
    std::function<void()> action;
};

std::vector<Deferred>& deferredActions() {
    static std::vector<Deferred> actions;
    return actions;
}

// Runs the actions that handlers at `depth` or deeper left for the end of their edge.
void runDeferred(int depth) {
    auto& actions = deferredActions();
    while (true) {
        auto it = std::find_if(actions.begin(), actions.end(), [depth](const Deferred& d) { return d.depth >= depth; });
        if (it == actions.end())
            return;
        std::function<void()> action = std::move(it->action);
        actions.erase(it);
        Guard(action);
    }
}

void showPlainError(const QString& text) {
    try {
        MessageDlg(text, MsgDlgType::Error, mbOK);
    } catch (...) {
        qWarning("ui: could not show an error: %s", qPrintable(text));
    }
}

void reportToHandler(const std::exception& error) {
    qWarning("ui: unhandled error: %s", qPrintable(ExceptionMessage(error)));
    if (const auto& handler = exceptionHandler()) {
        try {
            handler(error);
            return;
        } catch (const db::EAbort&) {
            return;
        } catch (const std::exception& inner) {
            // The error window itself failed (its translation query, say): the user still
            // gets the original message.
            qWarning("ui: the exception handler failed: %s", inner.what());
        } catch (...) {
            qWarning("ui: the exception handler failed");
        }
    }
    showPlainError(ExceptionMessage(error));
}

void runCleanup() {
    if (edgeDepth != 1 || !failureCleanup())
        return;
    try {
        failureCleanup()();
    } catch (const std::exception& error) {
        qWarning("ui: failure cleanup failed: %s", error.what());
    } catch (...) {
        qWarning("ui: failure cleanup failed");
    }
}

}  // namespace

void SetOnException(ExceptionHandler handler) { exceptionHandler() = std::move(handler); }

void SetFailureCleanup(std::function<void()> cleanup) { failureCleanup() = std::move(cleanup); }

void HandleException() noexcept {
    try {
        throw;
    } catch (const db::EAbort&) {
        // Already told the user.
    } catch (const std::exception& error) {
        reportToHandler(error);
    } catch (...) {
        reportToHandler(std::runtime_error("Erro desconhecido."));
    }
}

bool Guard(const std::function<void()>& action) noexcept {
    ++edgeDepth;
    const int depth = edgeDepth;
    bool ok = true;
    try {
        action();
    } catch (...) {
        ok = false;
        runCleanup();
        HandleException();
    }
    runDeferred(depth);
    --edgeDepth;
    return ok;
}

void RunWhenHandlerEnds(std::function<void()> action) {
    if (edgeDepth == 0) {
        action();
        return;
    }
    deferredActions().push_back({edgeDepth, std::move(action)});
}

QString ExceptionMessage(const std::exception& error) {
    if (const auto* database = dynamic_cast<const db::EDatabaseError*>(&error))
        return database->Message();
    if (const auto* logic = dynamic_cast<const db::ELogicError*>(&error))
        return logic->Message();
    if (const auto* convert = dynamic_cast<const EConvertError*>(&error))
        return convert->Message();
    return QString::fromUtf8(error.what());
}

void ProcessMessages() { QCoreApplication::processEvents(); }

WaitCursor::WaitCursor() { QApplication::setOverrideCursor(QCursor(Qt::WaitCursor)); }

WaitCursor::~WaitCursor() { QApplication::restoreOverrideCursor(); }

void SetApplicationTitle(const QString& title) { applicationTitle() = title; }

QString ApplicationTitle() {
    if (!applicationTitle().isEmpty())
        return applicationTitle();
    return QCoreApplication::applicationName();
}

}  // namespace ui
