#include "src/receivables/NotaSaidaServicos.h"

#include "platform/data/Database.h"
#include "platform/data/Query.h"

namespace nota_saida {

namespace {

struct Telas {
    std::function<QVariant()> avulsa;
    std::function<QVariant()> faturada;
    bool faturadaCriada = false;
    bool faturamento = false;
};

Telas& telas() {
    static Telas t;
    return t;
}

NotaCorrente le(const std::function<QVariant()>& atual) {
    NotaCorrente n;
    if (!atual) return n;
    const QVariant chave = atual();
    if (chave.isNull()) return n;
    db::Query q(db::Data_Base());
    q.SQL = {QStringLiteral("SELECT SEQUENCIAL_NOTA_SAIDA, SEQUENCIAL_PEDIDO, CODIGO_EMPRESA FROM ORBEX_MAT.NOTA_SAIDA"),
             QStringLiteral(" WHERE SEQUENCIAL_NOTA_SAIDA = :NOTA")};
    q.ParamByName(QStringLiteral("NOTA")).SetValue(chave);
    q.Open();
    if (q.IsEmpty()) return n;
    n.nota = q.FieldByName(QStringLiteral("SEQUENCIAL_NOTA_SAIDA")).Value();
    n.pedido = q.FieldByName(QStringLiteral("SEQUENCIAL_PEDIDO")).Value();
    n.empresa = q.FieldByName(QStringLiteral("CODIGO_EMPRESA")).Value();
    return n;
}

}  // namespace

void RegistraNotaAvulsa(std::function<QVariant()> notaAtual) { telas().avulsa = std::move(notaAtual); }
bool NotaAvulsaExiste() { return static_cast<bool>(telas().avulsa); }
NotaCorrente NotaAvulsaAtual() { return le(telas().avulsa); }

void RegistraNotaFaturada(std::function<QVariant()> notaAtual) {
    telas().faturadaCriada = static_cast<bool>(notaAtual);
    telas().faturada = std::move(notaAtual);
}
void RegistraFaturamentoNotaSaida() { telas().faturamento = true; }
bool NotaFaturadaExiste() { return telas().faturadaCriada; }
NotaCorrente NotaFaturadaAtual() { return le(telas().faturada); }
bool FaturamentoNotaSaidaExiste() { return telas().faturamento; }

void Libera() { telas() = Telas{}; }

}  // namespace nota_saida
