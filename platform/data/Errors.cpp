/*
 * Builds the data layer's exceptions, with what() in UTF-8 so that ELogicError::Message can decode
 * it, and throws EAbort from Abort.
 */
#include "platform/data/Errors.h"

namespace db {

EDatabaseError::EDatabaseError(const QString& message, const QString& sqlState, const QString& statement)
    : std::runtime_error(message.toStdString()), message_(message), sqlState_(sqlState), statement_(statement) {}

ELogicError::ELogicError(const QString& message) : std::logic_error(message.toStdString()) {}

void Abort() { throw EAbort(); }

}  // namespace db
