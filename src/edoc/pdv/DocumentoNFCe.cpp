// The NFC-e (and NF-e of a coupon) document of the console: the batch number, the
// e-mail lines and the text stored on the coupon, on the point-of-sale connection.

#include "src/edoc/U_eDoc.h"

#include <exception>

#include "platform/data/Errors.h"
#include "platform/data/Query.h"
#include "src/edoc/pdv/U_Global_Library.h"

double TF_eDoc::GerarNFCeNumeroLote(TTipoEnvioNFCe TipoEnvio) {
    // The NF-e of a coupon takes the next value of its own sequence as well, so that two
    // batches never share a number.
    db::Query q(ConexaoPDV());
    q.SQL = {TipoEnvio == TTipoEnvioNFCe::teNFCE ? QStringLiteral("SELECT NEXTVAL('ORBEX_PDV.SQ_NUMERO_LOTE_NFCE') LOTE")
                                                 : QStringLiteral("SELECT NEXTVAL('ORBEX_PDV.SQ_NUMERO_LOTE_NFE') LOTE")};
    q.Open();
    return q.FieldByName(QStringLiteral("LOTE")).AsFloat();
}

void TF_eDoc::incluirEmailTX2NFCe(QStringList& TX2, ui::TRichEdit*, TTipoEnvioNFCe TipoEnvio, double id_cupom) {
    db::Query q(ConexaoPDV());
    q.SQL = {QStringLiteral("SELECT C.EMAIL FROM ORBEX_PDV.CUPOM C WHERE C.ID_CUPOM = :id_cupom")};
    q.ParamByName(QStringLiteral("id_cupom")).SetAsFloat(id_cupom);
    q.Open();
    if (q.IsEmpty()) return;
    TX2 << edoc::pdv::linhasEmailCupom(q.FieldByName(QStringLiteral("EMAIL")).AsString(), TipoEnvio);
}

void TF_eDoc::gravarTX2NFCe(const TNFCe& nfce) {
    // A copy of the text: a failure to store it loses only the copy.
    try {
        db::Query q(ConexaoPDV());
        q.SQL = {QStringLiteral("UPDATE ORBEX_PDV.CUPOM SET TXT2 = :txt2 WHERE ID_CUPOM = :id_cupom")};
        q.ParamByName(QStringLiteral("txt2")).SetAsString(nfce.NFCe.join(QStringLiteral("\r\n")));
        q.ParamByName(QStringLiteral("id_cupom")).SetAsFloat(nfce.id_NFCe);
        q.ExecSQL();
    } catch (const db::EAbort&) {
        throw;
    } catch (const std::exception&) {
    }
}
