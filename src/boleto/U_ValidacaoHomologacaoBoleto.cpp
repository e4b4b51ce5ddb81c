#include "src/boleto/U_ValidacaoHomologacaoBoleto.h"

#include <stdexcept>

THomologacaoBoleto HomologacaoBoleto;

namespace {
[[noreturn]] void naoConstruido(const char* rotina) { throw std::logic_error(std::string(rotina) + ": ainda não construído"); }
}  // namespace

const QStringList& CamposChaveHomologacao() { naoConstruido("CamposChaveHomologacao"); }
void ValidarHomologacaoBoleto(const TDadosHomologacao&) { naoConstruido("ValidarHomologacaoBoleto"); }
bool ContarDivergenciasHomologacao() { naoConstruido("ContarDivergenciasHomologacao"); }
QString MontaChaveHomologacao(db::DataSet&, db::DataSet&, db::DataSet&, const QString&, const QString&, const QString&) {
    naoConstruido("MontaChaveHomologacao");
}
THomologacaoBoleto LerHomologacaoBoleto(double, double) { naoConstruido("LerHomologacaoBoleto"); }
void LimpaHomologacaoBoleto() { HomologacaoBoleto = THomologacaoBoleto{}; }
void ApagaDivergenciasHomologacao() { naoConstruido("ApagaDivergenciasHomologacao"); }
void CompararChaveHomologacao(const QString&) { naoConstruido("CompararChaveHomologacao"); }
void CompararCamposHomologacao(const QStringList&, const QStringList&) { naoConstruido("CompararCamposHomologacao"); }
void GravaChaveHomologacao(const QString&) { naoConstruido("GravaChaveHomologacao"); }
void RegistraDivergenciaHomologacao(const QString&, const QString&, const QString&) {
    naoConstruido("RegistraDivergenciaHomologacao");
}
