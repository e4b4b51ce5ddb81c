// The situation writers of the NF-e send.

#include "src/edoc/U_eDoc.h"

#include <stdexcept>

void TF_eDoc::setarNFeDigitacao(double) { throw std::logic_error("setarNFeDigitacao: não implementado"); }
