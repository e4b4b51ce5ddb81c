// The console's CF-e SAT routines for a point-of-sale caller: send, resend after the
// SAT's consult, and cancellation with the tape and coupon-row conventions of the NFC-e.

#include "src/edoc/U_eDoc.h"

#include <exception>

#include "platform/data/Errors.h"
#include "platform/data/Query.h"
#include "src/edoc/pdv/TagsNFCeSql.h"
#include "src/edoc/pdv/U_Global_Library.h"
#include "src/edoc/pdv/U_SAT.h"

// A failure comes back in descricaoRetorno instead of as an exception, so callers must test
// situacao for "A"; only an EAbort leaves the method. The closing lines of the tape are written
// after a handled failure too.
edoc::TRetornoManager TF_eDoc::EnviarCFeSAT(double id_Cupom, ui::TRichEdit* mmFita,
                                            const edoc::TFormaEmissao& FormaEmissaoSelecionada, TTipoEnvioNFCe TipoEnvio) {
    const QString tracos = QStringLiteral("----------------------------------------");
    edoc::TRetornoManager r;
    std::unique_ptr<TSAT> sat;
    try {
        // 1.
        sat = std::make_unique<TSAT>(id_Cupom, FtipoConexao);
        TNFCe cfe;
        cfe.id_NFCe = id_Cupom;
        cfe.TipoEnvio = TipoEnvio;
        // 2.
        RegistrarLogNFCe(QString(), mmFita, id_Cupom);
        RegistrarLogNFCe(tracos, mmFita, id_Cupom);
        RegistrarLogNFCe(QStringLiteral("Início do Envio da CFe ao SAT"), mmFita, id_Cupom);
        RegistrarLogNFCe(QStringLiteral(" "), mmFita, id_Cupom);
        // Marked before the SAT is contacted, so an interrupted send leaves the coupon in
        // processing. The handler below does not reset it; ReenviarCFe looks for exactly that
        // situation.
        setarNFCeProcessamento(id_Cupom);
        // 3.
        db::Query existe(ConexaoPDV());
        existe.SQL = tagsnfce::existeCST900();
        existe.ParamByName(QStringLiteral("P_ID_CUPOM")).SetAsFloat(id_Cupom);
        existe.Open();
        // Reduced to 0 or 1: no row, or a row whose first field is null, gives 0.
        const int cst900 = !existe.IsEmpty() && !existe.Fields(0).IsNull() ? 1 : 0;
        // 4.
        RegistrarLogNFCe(QStringLiteral("   Enviando arquivo..."), mmFita, id_Cupom);
        // The parameters are opened on first use and kept for later sends. This must come before
        // the next line, which dereferences the pointer.
        if (!Q_Parametros_NFCe_DBE || !Q_Parametros_NFCe_DBE->Active()) abrirParametrosPDV();
        r = sat->enviarCFESat(cst900, cfe, *Q_Parametros_NFCe_DBE, mmFita);
        RegistrarLogNFCe(QStringLiteral("   Aguardando retorno do SAT..."), mmFita, id_Cupom);
        RegistrarLogNFCe(QStringLiteral("   Processando retorno do SAT..."), mmFita, id_Cupom);
        // 5.
        if (r.situacao == u"A") {
            registrarLinhaCorNFCe(QStringLiteral("   Autorizado o uso da CFe"), mmFita, id_Cupom, ui::clGreen);
        } else if (FormaEmissaoSelecionada.codigo == 1 || (r.situacao != u"R" && r.situacao != u"C")) {
            // The colour alone depends on this choice; r is returned unchanged. A result "R" is
            // red under codigo 1 and green under codigo 2, while a result other than "A", "R" or
            // "C" is red under both.
            registrarLinhaCorNFCe(r.descricaoRetorno, mmFita, id_Cupom, ui::clRed);
        } else {
            registrarLinhaCorNFCe(r.descricaoRetorno, mmFita, id_Cupom, ui::clGreen);
        }
        corFitaPDV(mmFita, ui::clBlack);
    } catch (const db::EAbort&) {
        throw;
    } catch (const std::exception& e) {
        // 6.
        const QString mensagem = QString::fromUtf8(e.what());
        registrarLinhaCorNFCe(mensagem, mmFita, id_Cupom, ui::clRed);
        r.descricaoRetorno = mensagem;
    }
    // 7.
    corFitaPDV(mmFita, ui::clBlack);
    RegistrarLogNFCe(QStringLiteral(" "), mmFita, id_Cupom);
    RegistrarLogNFCe(QStringLiteral("Término do Envio da CFe ao SAT"), mmFita, id_Cupom);
    RegistrarLogNFCe(tracos, mmFita, id_Cupom);
    return r;
}

// Consults before sending, so a coupon that the SAT already authorised is not sent a second time.
// The two unnamed parameters are ignored, and a resend goes out as TeCFE whatever type the caller
// gave.
bool TF_eDoc::ReenviarCFe(double idCupom, ui::TRichEdit* mmFita, const edoc::TFormaEmissao& FormaEmissaoSelecionada,
                          const QString&, TTipoEnvioNFCe) {
    // 1. A coupon the SAT never saw counts as not found.
    edoc::TRetornoManager r;
    try {
        TSAT sat(idCupom, FtipoConexao);
        r = sat.ConsultarCFeSAT();
    } catch (const TRegistroNaoEncontrado&) {
        // An empty result matches neither "A" nor "C", so control falls through to the send.
        r = edoc::TRetornoManager{};
    } catch (const db::EAbort&) {
        throw;
    } catch (const std::exception& e) {
        // Any other consult failure stops here: without knowing what the SAT holds, nothing is
        // sent.
        throw std::runtime_error(e.what());
    }
    // 2.
    if (r.situacao == u"A" || r.situacao == u"C") {
        // True covers a cancelled coupon as well on this path, whereas after a send it means "A"
        // only.
        RegistrarLogNFCe(QStringLiteral("Atualização realizada!"), mmFita, idCupom);
        RegistrarLogNFCe(r.descricaoRetorno, mmFita, idCupom);
        return true;
    }
    // 3.
    db::Query q(ConexaoPDV());
    q.SQL = {QStringLiteral("SELECT SITUACAO FROM ORBEX_PDV.CUPOM WHERE ID_CUPOM = :id_cupom")};
    q.ParamByName(QStringLiteral("id_cupom")).SetAsFloat(idCupom);
    q.Open();
    // A coupon stuck in processing is returned to editing before the new send; other situations
    // are left alone. The empty test guards the field read.
    if (!q.IsEmpty() && q.Fields(0).AsString() == u"P") setarNFCeDigitacao(idCupom);
    return EnviarCFeSAT(idCupom, mmFita, FormaEmissaoSelecionada, TTipoEnvioNFCe::TeCFE).situacao == u"A";
}

void TF_eDoc::CancelarCFe(double id_Cupom, const QString&, const QString& Justificativa, ui::TRichEdit* mmFita,
                          const QString& UserName, TTipoEnvioNFCe) {
    std::unique_ptr<TSAT> sat;
    try {
        sat = std::make_unique<TSAT>(id_Cupom, FtipoConexao);
    } catch (const db::EAbort&) {
        throw;
    } catch (const std::exception& e) {
        // The failure is told on the tape and the method returns normally, so the caller gets no
        // exception for it. Errors from cancelarCupomPDV are not caught here.
        registrarLinhaCorNFCe(QString::fromUtf8(e.what()), mmFita, id_Cupom, ui::clRed);
        return;
    }
    // The callback captures sat by reference, so it must be run before this method returns. The
    // user's justification goes to cancelarCupomPDV, while the SAT receives the fixed text.
    cancelarCupomPDV(id_Cupom, Justificativa, mmFita, UserName, QStringLiteral("CFe"),
                     QStringLiteral("Atenção! Somente é permitido cancelar um CFe-SAT na situação \"Autorizada\"!"),
                     [&](const QString& chave) { return sat->CancelarCFESAT(chave, QStringLiteral("Cancelamento da CFe.")); },
                     false);
}
