#pragma once

// The one error type of the printing layer. Its message is Portuguese and meant
// for the user (the error window shows it as it stands): a file that cannot be
// written, a printer queue that refuses the job, a barcode whose data the
// symbology cannot hold, a template that does not read.

#include <QString>

#include <stdexcept>

namespace report {

class EReportError : public std::runtime_error {
public:
    explicit EReportError(const QString& message)
        : std::runtime_error(message.toStdString()), message_(message) {}
    const QString& message() const { return message_; }

private:
    QString message_;
};

}  // namespace report
