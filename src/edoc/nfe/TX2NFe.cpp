// The NF-e text (TX2) of the console: the tag queries of a note, its batch number and
// the checks run while the text is built.

#include "src/edoc/U_eDoc.h"

#include <stdexcept>

#include "src/edoc/TX2.h"

namespace {

[[noreturn]] void naoImplementado(const char* rotina) {
    throw std::logic_error(std::string(rotina) + ": não implementado");
}

}  // namespace

void TF_eDoc::gerarTX2NFe(TNFe&) { naoImplementado("gerarTX2NFe"); }
double TF_eDoc::incluirNumeroLote(QStringList&) { naoImplementado("incluirNumeroLote"); }
void TF_eDoc::validarRegraTransportadora(double) { naoImplementado("validarRegraTransportadora"); }
void TF_eDoc::validarCategoriaNotaEntrada(int, double) { naoImplementado("validarCategoriaNotaEntrada"); }
void TF_eDoc::validarSeriePessoaFisica(int, bool) { naoImplementado("validarSeriePessoaFisica"); }
void TF_eDoc::incluirPagamentoNFe(QStringList&, double) { naoImplementado("incluirPagamentoNFe"); }
void TF_eDoc::incluirTagsExportacaoItem(QStringList&, double) { naoImplementado("incluirTagsExportacaoItem"); }
void TF_eDoc::incluirExportacaoItem(QStringList&, double) { naoImplementado("incluirExportacaoItem"); }
QDateTime TF_eDoc::dataVigenciaNotaTecnica(const QString&, const QString&, const QString&, double, double) {
    naoImplementado("dataVigenciaNotaTecnica");
}
QString TF_eDoc::perfilCategoriaNota(double) { naoImplementado("perfilCategoriaNota"); }
double TF_eDoc::retornaEmpresaNotaFiscal(double) { naoImplementado("retornaEmpresaNotaFiscal"); }
void TF_eDoc::retornaCNPJIntermediadorNFe(double, QString&) { naoImplementado("retornaCNPJIntermediadorNFe"); }
void TF_eDoc::buscarEmailsNota(double, QString&, QString&, QString&) { naoImplementado("buscarEmailsNota"); }
void TF_eDoc::incluirEmailTX2NFe(TNFe&) { naoImplementado("incluirEmailTX2NFe"); }
