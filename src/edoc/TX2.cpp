#include "src/edoc/TX2.h"

#include <stdexcept>

#include "platform/data/DataSet.h"

namespace edoc {

void escreverTags(QStringList&, const db::DataSet&) {
    throw std::logic_error("escreverTags: não implementado");
}

}  // namespace edoc
