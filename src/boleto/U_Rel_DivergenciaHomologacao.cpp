#include "src/boleto/U_Rel_DivergenciaHomologacao.h"

#include <stdexcept>

#include "platform/data/Database.h"

TF_Rel_DivergenciaHomologacao* F_Rel_DivergenciaHomologacao = nullptr;

TF_Rel_DivergenciaHomologacao::TF_Rel_DivergenciaHomologacao(QWidget* owner)
    : TFilter(owner, QStringLiteral("F_Rel_DivergenciaHomologacao")), Q_DivergenciaHomologacaoBoleto(db::Data_Base()) {}

void TF_Rel_DivergenciaHomologacao::Pr_ImprimeDivergenciaHomologacao() {
    throw std::logic_error("Pr_ImprimeDivergenciaHomologacao: ainda não construído");
}

void TF_Rel_DivergenciaHomologacao::ppR_DivergenciaHomologacaoBeforePrint() {
    throw std::logic_error("ppR_DivergenciaHomologacaoBeforePrint: ainda não construído");
}

void TF_Rel_DivergenciaHomologacao::MontaRelatorio() {}
