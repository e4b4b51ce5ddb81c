// The situation writers of the NF-e send: each one statement that commits by itself,
// so that a note put into a batch stays in processing whatever happens to the batch
// afterwards, and is resolved later.

#include "src/edoc/U_eDoc.h"

#include <stdexcept>

#include "platform/data/Query.h"
#include "src/frame/U_ORBEX.h"

namespace {

// Called from the catch blocks below, it replaces the caught exception with a runtime_error whose
// first line says which step failed and whose second keeps the original text. Being noreturn, it
// lets no caller carry on after a failed write.
[[noreturn]] void falhaSituacao(const char* texto, const std::exception& e) {
    throw std::runtime_error((QString::fromUtf8(texto) + u'\r' + QString::fromUtf8(e.what())).toStdString());
}

}  // namespace

// Sets 'P' whatever the note's current situation is; reservarNFeParaEnvio is the variant that
// requires 'D' first.
void TF_eDoc::setarNFeProcessamento(double id_nota) {
    try {
        db::Query q(db::Data_Base());
        q.SQL = {
            QStringLiteral("UPDATE ORBEX_NFE.NOTA_FISCAL SET SITUACAO = 'P', USUARIO_TRANSMISSAO = TRIM(:USUARIO)"),
            QStringLiteral(" WHERE ID_NOTA_FISCAL = :ID_NOTA_FISCAL"),
        };
        q.ParamByName(QStringLiteral("USUARIO")).SetAsString(UsuarioBanco().trimmed());
        q.ParamByName(QStringLiteral("ID_NOTA_FISCAL")).SetAsFloat(id_nota);
        q.ExecSQL();
    } catch (const std::exception& e) {
        falhaSituacao("Problemas ao setar a NFe em processamento", e);
    }
}

// Claims a note for one station by testing and changing the situation in the same UPDATE. If two
// stations try the same note, the first changes one row and the second, finding 'P' instead of
// 'D', changes none and gets the exception. Splitting this into a read and a later write would let
// both go on to send.
void TF_eDoc::reservarNFeParaEnvio(double id_nota, const QString& numero) {
    int linhas = 0;
    try {
        db::Query q(db::Data_Base());
        q.SQL = {
            QStringLiteral("UPDATE ORBEX_NFE.NOTA_FISCAL SET SITUACAO = 'P', USUARIO_TRANSMISSAO = TRIM(:USUARIO)"),
            QStringLiteral(" WHERE ID_NOTA_FISCAL = :ID_NOTA_FISCAL AND SITUACAO = 'D'"),
        };
        q.ParamByName(QStringLiteral("USUARIO")).SetAsString(UsuarioBanco().trimmed());
        q.ParamByName(QStringLiteral("ID_NOTA_FISCAL")).SetAsFloat(id_nota);
        q.ExecSQL();
        // The count is the only sign of a lost claim, since an UPDATE that matches no row is not
        // an error.
        linhas = q.RowsAffected();
    } catch (const std::exception& e) {
        falhaSituacao("Problemas ao setar a NFe em processamento", e);
    }
    // Tested outside the try so that this message reaches the caller as it is, without the prefix
    // that falhaSituacao adds to database errors.
    if (linhas == 0)
        throw std::runtime_error((QStringLiteral("Atenção! A NFe ") + numero +
                                  QStringLiteral(" não está mais em Digitação: ela já foi enviada por outra estação."))
                                     .toStdString());
}

void TF_eDoc::setarNFeAutorizada(const edoc::TRetornoManager& retorno) {
    // Any situation other than "A" returns silently with the note untouched, so a normal return
    // does not prove that the note was authorized.
    if (retorno.situacao != u"A") return;
    try {
        db::Query q(db::Data_Base());
        q.SQL = {
            QStringLiteral("UPDATE ORBEX_NFE.NOTA_FISCAL SET SITUACAO = 'A',"),
            QStringLiteral("       DATA_AUTORIZACAO = TO_TIMESTAMP(:DATA_AUTORIZACAO, 'DD/MM/YYYY HH24:MI:SS'),"),
            QStringLiteral("       NUMERO_PROTOCOLO = :NUMERO_PROTOCOLO"),
            QStringLiteral(" WHERE ID_NOTA_FISCAL = :ID_NOTA_FISCAL"),
        };
        // The date travels as text and is converted by the statement, so it must follow the
        // day-first, 24-hour mask above; a text the mask cannot read fails the UPDATE and leaves
        // through falhaSituacao.
        q.ParamByName(QStringLiteral("DATA_AUTORIZACAO")).SetAsString(retorno.dataAutorizacao.trimmed());
        q.ParamByName(QStringLiteral("NUMERO_PROTOCOLO")).SetAsString(retorno.protocolo.trimmed());
        q.ParamByName(QStringLiteral("ID_NOTA_FISCAL")).SetAsFloat(retorno.id_documento);
        q.ExecSQL();
    } catch (const std::exception& e) {
        falhaSituacao("Problemas ao setar a NFe para Autorizada", e);
    }
}

// Puts the note back to 'D', the situation reservarNFeParaEnvio requires, so it can be claimed
// again. USUARIO_TRANSMISSAO keeps the last user until the next claim overwrites it.
void TF_eDoc::setarNFeDigitacao(double id_nota) {
    try {
        db::Query q(db::Data_Base());
        q.SQL = {QStringLiteral("UPDATE ORBEX_NFE.NOTA_FISCAL SET SITUACAO = 'D' WHERE ID_NOTA_FISCAL = :ID_NOTA_FISCAL")};
        q.ParamByName(QStringLiteral("ID_NOTA_FISCAL")).SetAsFloat(id_nota);
        q.ExecSQL();
    } catch (const std::exception& e) {
        falhaSituacao("Problemas ao setar a NFe em digitação", e);
    }
}

// Unlike the other writers, this one leaves the change to a stored procedure, so the rules for a
// denied note are in the database and not in this statement.
void TF_eDoc::setarNFeDenegada(double id_nota) {
    try {
        db::StoredProc proc(db::Data_Base(), QStringLiteral("orbex_nfe.pkg_nota_fiscal__denegar_nfe_facade"));
        proc.AddParam(QStringLiteral("id_nota")).SetAsFloat(id_nota);
        proc.ExecProc();
    } catch (const std::exception& e) {
        falhaSituacao("Problemas ao setar a situação da NFe para Denegada!", e);
    }
}
