// The log of the point-of-sale routines: the caller's tape and the coupon row (the
// tape as RTF, or the last line of a send without a tape), the authority's XML and the
// manager's answer stored on the coupon, the offline-contingency resolve mark cleared
// after the rejections that call for it, and the manager's NFC-e check.

#include "src/edoc/U_eDoc.h"

#include <exception>
#include <stdexcept>

#include "platform/data/Errors.h"
#include "platform/data/Query.h"
#include "platform/ui/Application.h"
#include "src/edoc/manager/EndpointsManager.h"
#include "src/edoc/pdv/FitaRtf.h"
#include "src/edoc/pdv/U_Global_Library.h"

namespace edoc::pdv {

// Takes the CDATA wrapping off, so "<![CDATA[<a/>]]>" becomes "<a/>". The opening mark is looked
// for in any letter case, its nine characters are dropped from the start, and a text without the
// marks comes back unchanged.
QString limparXMLRetornoSefaz(const QString& xml) {
    QString texto = xml;
    if (texto.toUpper().contains(QStringLiteral("<![CDATA[<"))) texto.remove(0, 9);
    // The longer mark has to go first: it ends in ]]>, and removing the short one before it would
    // leave the linedelimiter text behind in the XML. One occurrence of each is removed.
    for (const QString& marca : {QStringLiteral("\\\\linedelimiter]]>"), QStringLiteral("]]>")}) {
        const qsizetype pos = texto.indexOf(marca);
        if (pos >= 0) texto.remove(pos, marca.size());
    }
    return texto;
}

}  // namespace edoc::pdv

// Works in two independent steps: the coupon row is updated, then the occurrence is shown on the
// tape. As the line is added after the update, the stored tape does not hold it yet; it reaches
// the database with a later call, such as the one with "Gravar". Without a positive coupon id only
// the screen step runs.
void TF_eDoc::RegistrarLogNFCe(const QString& Ocorrencia, ui::TRichEdit* mmFita, double idCupom) {
    const bool gravar = Ocorrencia == u"Gravar";
    // 1.
    if (idCupom > 0 && (fOrigemEnvioNota == TOrigemEnvio_Log::oePDV ||
                        fOrigemEnvioNota == TOrigemEnvio_Log::oeThreadEnvio || gravar)) {
        try {
            db::Database& conexao = ConexaoPDV();
            db::Query q(conexao);
            if (mmFita != nullptr) {
                std::vector<edoc::pdv::LinhaFita> linhas;
                // Only the manager's console with "Gravar" reads the stored tape first. From the
                // other origins the row is overwritten with the lines now on the screen, which are
                // taken to be the whole tape.
                if (fOrigemEnvioNota == TOrigemEnvio_Log::oeGerenciadoreDOC && gravar) {
                    // The console continues the tape the point of sale stored.
                    db::Query anterior(conexao);
                    anterior.SQL = {QStringLiteral("SELECT C.LOG_OPERACAO_VENDA FROM ORBEX_PDV.CUPOM C WHERE C.ID_CUPOM = :id_cupom")};
                    anterior.ParamByName(QStringLiteral("id_cupom")).SetAsFloat(idCupom);
                    anterior.Open();
                    if (!anterior.IsEmpty())
                        linhas = edoc::pdv::linhasDoRtf(anterior.FieldByName(QStringLiteral("LOG_OPERACAO_VENDA")).AsString());
                }
                // The stored lines stay in front, so the tape reads in order of time; rtfDaFita
                // then rebuilds the colour table for both parts together.
                linhas.insert(linhas.end(), mmFita->Lines().begin(), mmFita->Lines().end());
                q.SQL = {QStringLiteral("UPDATE ORBEX_PDV.CUPOM SET LOG_OPERACAO_VENDA = :log WHERE ID_CUPOM = :id_cupom")};
                q.ParamByName(QStringLiteral("log")).SetAsString(edoc::pdv::rtfDaFita(linhas));
            } else {
                // Without a tape the text goes to a different column, so it never overwrites the
                // sale's RTF.
                q.SQL = {QStringLiteral("UPDATE ORBEX_PDV.CUPOM SET LOG_OPERACAO_ENVIO = :log WHERE ID_CUPOM = :id_cupom")};
                q.ParamByName(QStringLiteral("log")).SetAsString(Ocorrencia);
            }
            q.ParamByName(QStringLiteral("id_cupom")).SetAsFloat(idCupom);
            q.ExecSQL();
        } catch (const db::EAbort&) {
            // Passes an abort on as it is; the handler below would turn it into an ordinary error
            // with a message.
            throw;
        } catch (const std::exception& e) {
            // A failed update leaves the method here, so the occurrence is not shown on the tape
            // either.
            throw std::runtime_error(
                (QStringLiteral("Ocorreu o seguinte erro ao tentar gerar o log no banco de dados: ") + QString::fromUtf8(e.what()))
                    .toStdString());
        }
    }
    // 2. "Gravar" stores the tape without writing a line.
    if (mmFita != nullptr && !gravar) {
        mmFita->AddLine(QStringLiteral("   ") + Ocorrencia);
        ui::ProcessMessages();
    }
}

// Overwrites both columns of the coupon in one update, so the XML and the answer stay a pair. Only
// the XML is unwrapped; the answer is stored as received. An id without a row changes nothing and
// raises no error here.
void TF_eDoc::GravarXMLRetornoSefaz(const QString& XMLEnvio_RetornadoSEFAZ, const QString& RetornoSEFAZ, double id_cupom) {
    try {
        db::Query q(ConexaoPDV());
        q.SQL = {QStringLiteral("UPDATE ORBEX_PDV.CUPOM SET XML_SEFAZ = :xml, RETORNO_SEFAZ = :retorno WHERE ID_CUPOM = :id_cupom")};
        q.ParamByName(QStringLiteral("xml")).SetAsString(edoc::pdv::limparXMLRetornoSefaz(XMLEnvio_RetornadoSEFAZ));
        q.ParamByName(QStringLiteral("retorno")).SetAsString(RetornoSEFAZ);
        q.ParamByName(QStringLiteral("id_cupom")).SetAsFloat(id_cupom);
        q.ExecSQL();
    } catch (const db::EAbort&) {
        throw;
    } catch (const std::exception& e) {
        throw std::runtime_error(
            (QStringLiteral("Ocorreu o seguinte erro ao gravar o XML de retorno: ") + QString::fromUtf8(e.what())).toStdString());
    }
}

// Reacts to just two texts, found anywhere in the answer and in any letter case; every other
// answer returns before the database is touched. Errors of the update go to the caller without
// added text.
void TF_eDoc::TratarRejeicaoManagerNFCe(const QString& retorno, double idCupom) {
    if (!retorno.contains(QStringLiteral("DATA-HORA DE EMISSAO ATRASADA"), Qt::CaseInsensitive) &&
        !retorno.contains(QStringLiteral("EspdManNFCeStandByException"), Qt::CaseInsensitive))
        return;
    db::Query q(ConexaoPDV());
    // The second condition limits the update to a coupon that still carries the mark, so a
    // repeated call writes nothing.
    q.SQL = {QStringLiteral("UPDATE ORBEX_PDV.CUPOM SET RESOLVER_CONTINGENCIA_OFFLINE = 0"),
             QStringLiteral(" WHERE ID_CUPOM = :id_cupom AND RESOLVER_CONTINGENCIA_OFFLINE = 1")};
    q.ParamByName(QStringLiteral("id_cupom")).SetAsFloat(idCupom);
    q.ExecSQL();
}

bool TF_eDoc::verificarManagerAtivoNFCe() {
    // A manager out of reach is not active either.
    try {
        // The manager counts as active when it replies and the reply does not contain "exception"
        // in any letter case.
        return !IdHTTP1.Get(edoc::endpoint::modo(edoc::endpoint::nfce)).toUpper().contains(QStringLiteral("EXCEPTION"));
    } catch (const db::EAbort&) {
        throw;
    } catch (const std::exception&) {
        return false;
    }
}
