/*
 * Keeps the shared record of the shipping list being billed. Carrega copies one row of
 * ORBEX_VEN.ROMANEIO, with a count of its meat-dealer orders, into the public members;
 * MarchantOuDistribuido and DescricaoFrete then answer from those copies, with no new query. Limpa
 * puts the members back to their starting values.
 */
#include "src/outgoing/RomaneioCorrente.h"

#include "platform/data/Database.h"
#include "platform/data/Query.h"

TRomaneioCorrente RomaneioCorrente;

// While no session has been set the general connection stands in, so a caller gets a usable
// reference without a null test.
db::Database& TRomaneioCorrente::Sessao() const { return sessao_ != nullptr ? *sessao_ : db::Data_Base(); }

bool TRomaneioCorrente::MarchantOuDistribuido() const {
    return romaneio.MARCHANT > 0 || romaneio.DISTRIBUIR == QLatin1String("C");
}

QString TRomaneioCorrente::DescricaoFrete() const {
    return romaneio.frete == QLatin1String("E") ? QStringLiteral("Pago") : QStringLiteral("A Pagar");
}

bool TRomaneioCorrente::Carrega(db::Database& base, double sequencialRomaneio, bool travaAdicao) {
    db::Query q(base);
    q.SQL = {QStringLiteral("SELECT /*PRG# 4492*/ R.SEQUENCIAL_ROMANEIO, R.CODIGO_EMPRESA, R.DISTRIBUIR, R.FRETE,"),
             QStringLiteral("       (SELECT COUNT(*) FROM ORBEX_VEN.PEDIDO P"),
             QStringLiteral("          JOIN ORBEX_FIN.REPRESENTANTE RP ON RP.CODIGO_REPRESENTANTE = P.CODIGO_REPRESENTANTE"),
             QStringLiteral("          JOIN ORBEX_FIN.TIPO_COMISSAO TC ON TC.ID_TIPO_COMISSAO = RP.ID_TIPO_COMISSAO"),
             QStringLiteral("          JOIN ORBEX_FIN.CLIENTE C ON C.CODIGO_CLIENTE = P.CODIGO_CLIENTE"),
             QStringLiteral("         WHERE P.SEQUENCIAL_ROMANEIO = R.SEQUENCIAL_ROMANEIO AND RP.ID_ENTIDADE = C.ID_ENTIDADE"),
             QStringLiteral("           AND TC.COMPOSICAO = 'R') MARCHANT"),
             QStringLiteral("  FROM ORBEX_VEN.ROMANEIO R WHERE R.SEQUENCIAL_ROMANEIO = :romaneio")};
    q.ParamByName(QStringLiteral("romaneio")).SetAsFloat(sequencialRomaneio);
    q.Open();
    // Has to stay ahead of the first assignment: an unknown key then leaves the list loaded before
    // it whole.
    if (q.IsEmpty()) return false;
    romaneio.SEQUENCIAL_ROMANEIO = q.FieldByName(QStringLiteral("SEQUENCIAL_ROMANEIO")).AsFloat();
    romaneio.CODIGO_EMPRESA = q.FieldByName(QStringLiteral("CODIGO_EMPRESA")).Value();
    romaneio.DISTRIBUIR = q.FieldByName(QStringLiteral("DISTRIBUIR")).AsString();
    romaneio.frete = q.FieldByName(QStringLiteral("FRETE")).AsString();
    romaneio.MARCHANT = q.FieldByName(QStringLiteral("MARCHANT")).AsInteger();
    empresa.CODIGO_EMPRESA = romaneio.CODIGO_EMPRESA;
    TravaAdicao = travaAdicao;
    return true;
}

// The key goes back to 0, which makes Definido() false. The session set with SetSessao stays in
// force.
void TRomaneioCorrente::Limpa() {
    romaneio = Romaneio{};
    empresa = Empresa{};
    TravaAdicao = false;
}
