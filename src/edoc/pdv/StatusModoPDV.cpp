// The console set up for a company's point of sale (manager, cookie, delimiter,
// connection and origin of the log), the manager's NFC-e and NF-e service status and
// emission mode as a point-of-sale caller reads and changes them, the contingency
// reasons, and the emission type of a company's points of sale with its log.

#include "src/edoc/U_eDoc.h"

#include <exception>
#include <stdexcept>

#include "platform/data/Errors.h"
#include "platform/ui/Application.h"
#include "platform/ui/Dialogs.h"
#include "src/edoc/manager/EndpointsManager.h"
#include "src/edoc/pdv/U_Global_Library.h"

namespace {

// The number as a plain decimal text, without a fraction when it has none.
QString numeroSimples(double valor) {
    // Six decimals are written and then trimmed: 12 goes from "12.000000" to "12", and 2.5 stays
    // "2.5". The loop stops once the point is gone, which keeps the zeros of a whole number such
    // as 100.
    QString texto = QString::number(valor, 'f', 6);
    while (texto.contains(u'.') && (texto.endsWith(u'0') || texto.endsWith(u'.'))) texto.chop(1);
    return texto;
}

}  // namespace

// Every type other than tcDBE uses the main database, so the emission updates and their log follow
// the connection the caller names.
db::Database& TF_eDoc::conexaoPDV(TTipoConexao tipo) {
    return tipo == TTipoConexao::tcDBE ? ConexaoPDV() : db::Data_Base();
}

// The weight follows the colour: black is normal, any other colour bold. Both are set before the
// line is added so that the new line takes them. A null tape is accepted, which lets the status
// methods run without a screen.
void TF_eDoc::escreverFitaPDV(ui::TRichEdit* mmFita, const QString& texto, ui::TColor cor) {
    if (mmFita == nullptr) return;
    mmFita->SetSelColor(cor);
    mmFita->SetSelStyle(cor == ui::clBlack ? ui::TFontStyles{0} : ui::TFontStyles{ui::fsBold});
    mmFita->AddLine(QStringLiteral("   ") + texto);
    ui::ProcessMessages();
}

// Reads the company and point of sale from empresaPDV_ and sequencialPDV_, so these must be set
// before the call. The query object and its SQL are built once; later calls only close it, bind
// the current values and open it again.
void TF_eDoc::abrirParametrosPDV() {
    if (!Q_Parametros_NFCe_DBE) {
        // The point of sale's settings; a point of sale 0 reads the company's first.
        Q_Parametros_NFCe_DBE = std::make_unique<db::Query>(ConexaoPDV());
        Q_Parametros_NFCe_DBE->Name = QStringLiteral("Q_Parametros_NFCe_DBE");
        // The joins to the company and to its points of sale are inner ones, so a company without
        // a point of sale yields no row, while missing sale parameters only leave SERIE_NFE null.
        // A contingency type that is null or 0 is read as 9, and a null reason gets the fixed
        // text.
        Q_Parametros_NFCe_DBE->SQL = {
            QStringLiteral("SELECT P.EDOC_USUARIO, P.EDOC_HOST, P.EDOC_PORTA, P.EDOC_GRUPO, P.EDOC_SENHA, P.EDOC_SERIE_SCAN,"),
            QStringLiteral("       P.EDOC_MOTIVOS_CONTINGENCIA, P.EDOC_DELIMITADOR, P.VERSAO_XML_NFCE, P.VERSAO_XML,"),
            QStringLiteral("       ORBEX_PDV.SO_NUMERO(E.CGC) CNPJ, P.IMPRESSORAS_EDOC, D.NFCE_IMPRESSORA, D.FORMA_IMPRESSAO,"),
            QStringLiteral("       D.SERIE_NOTA, D.CONTINGENCIA_FORMA,"),
            QStringLiteral("       CASE WHEN NVL(D.TIPO_EMISSAO_CONTINGENCIA, 0) = 0 THEN 9 ELSE D.TIPO_EMISSAO_CONTINGENCIA END"),
            QStringLiteral("         TIPO_EMISSAO_CONTINGENCIA,"),
            QStringLiteral("       NVL(D.CONTINGENCIA_MOTIVO, 'Contingência OFFLINE configurada automaticamente pelo sistema')"),
            QStringLiteral("         CONTINGENCIA_MOTIVO,"),
            QStringLiteral("       V.SERIE_NFE, D.SEQUENCIAL_PDV, D.SAT_IP, D.SAT_PORTA"),
            QStringLiteral("  FROM ORBEX_PDV.PARAMETROS P"),
            QStringLiteral("  JOIN ORBEX_FIS.EMPRESA E ON E.CODIGO_EMPRESA = P.CODIGO_EMPRESA"),
            QStringLiteral("  JOIN ORBEX_PDV.PDV D ON D.CODIGO_EMPRESA = P.CODIGO_EMPRESA"),
            QStringLiteral("   AND (D.SEQUENCIAL_PDV = :sequencial_pdv OR :sequencial_pdv = 0)"),
            QStringLiteral("  LEFT JOIN ORBEX_PDV.PARAMETROS_VENDA V ON V.CODIGO_EMPRESA = P.CODIGO_EMPRESA"),
            QStringLiteral(" WHERE P.CODIGO_EMPRESA = :codigo_empresa"),
            QStringLiteral(" ORDER BY D.SEQUENCIAL_PDV"),
        };
    }
    db::Query& q = *Q_Parametros_NFCe_DBE;
    q.Close();
    q.ParamByName(QStringLiteral("codigo_empresa")).SetAsInteger(empresaPDV_);
    q.ParamByName(QStringLiteral("sequencial_pdv")).SetAsFloat(sequencialPDV_);
    q.Open();
}

// Has to run before the status and mode calls, since it gives IdHTTP1 its address and cookie and
// sets the delimiter they use. The connection type, company and point of sale are stored first and
// stay changed even if no row is found or a setting is missing; the address, cookie, delimiter and
// log origin change only after the checks pass.
void TF_eDoc::setarParametrosEDocNFCe(int empresa, TTipoConexao tipoConexao, double Sequencial_PDV,
                                      TOrigemEnvio_Log Origem_Envio_log) {
    // 1.
    FtipoConexao = tipoConexao;
    empresaPDV_ = empresa;
    sequencialPDV_ = Sequencial_PDV;
    // 2.
    db::Query* q = nullptr;
    if (tipoConexao == TTipoConexao::tcDBE) {
        // The point-of-sale connection is opened here, before any coupon routine runs.
        abrirParametrosPDV();
        q = Q_Parametros_NFCe_DBE.get();
    } else {
        Q_Parametros.Close();
        // The parameter is reached by position, so the company must remain the first one in this
        // query's SQL. The point of sale plays no part on this path.
        Q_Parametros.GetParams().Items(0).SetAsInteger(empresa);
        Q_Parametros.Open();
        q = &Q_Parametros;
    }
    // 5. Without a row the settings loaded before stay.
    if (q->IsEmpty()) return;
    // 3. and 4.
    const auto valor = [q](const char* campo) { return q->FieldByName(QString::fromLatin1(campo)).AsString(); };
    // Stops at the first blank setting, spaces counting as blank, before IdHTTP1 is touched. The
    // manager's address and cookie therefore never come from two different companies.
    for (const auto& o : edoc::kCamposObrigatoriosManager)
        if (valor(o.campo).trimmed().isEmpty()) throw std::runtime_error(o.mensagem);
    IdHTTP1.ServerURL = edoc::EnderecoManager(valor("EDOC_HOST"), valor("EDOC_PORTA"));
    IdHTTP1.DefineCookie(
        edoc::LinhaCookie(valor("CNPJ"), valor("EDOC_GRUPO"), valor("EDOC_USUARIO"), valor("EDOC_SENHA")));
    delimitador_ = valor("EDOC_DELIMITADOR");
    fOrigemEnvioNota = Origem_Envio_log;
}

// Uses the settings query as it stands if it is open, so the reasons are those of the company last
// loaded; otherwise it opens it for the stored company. Without a row an empty list is passed on.
// Reasons are added after any items the box already has, and no item is left selected.
void TF_eDoc::CarregarMotivosContingenciaNFCe(ui::TComboBox* Combo) {
    if (!Q_Parametros_NFCe_DBE || !Q_Parametros_NFCe_DBE->Active()) abrirParametrosPDV();
    const QString lista = Q_Parametros_NFCe_DBE->IsEmpty()
                              ? QString()
                              : Q_Parametros_NFCe_DBE->FieldByName(QStringLiteral("EDOC_MOTIVOS_CONTINGENCIA")).AsString();
    for (const QString& motivo : edoc::motivosContingencia(lista)) Combo->AddItem(motivo);
    Combo->SetItemIndex(-1);
}

// ---- Status ---------------------------------------------------------------------------------

TStatusNFCe TF_eDoc::ValidarStatusNFCe(const QString& retorno) { return edoc::pdv::lerStatusNFCe(retorno); }

TStatusNFCe TF_eDoc::ValidarStatusNFeParametros(const QString& retorno) {
    return edoc::pdv::lerStatusNFeParametros(retorno);
}

// The first line is written before the request, so the operator sees it while the manager is being
// waited for. The raw reply follows only after it has been read, so if the request or the reading
// throws, the tape keeps just the first line.
TStatusNFCe TF_eDoc::ConsultarStatusNFCe(ui::TRichEdit* mmFita) {
    try {
        escreverFitaPDV(mmFita, QStringLiteral("Consultando Status do Serviço..."));
        const QString retorno = IdHTTP1.Get(edoc::endpoint::status(edoc::endpoint::nfce));
        const TStatusNFCe status = ValidarStatusNFCe(retorno);
        escreverFitaPDV(mmFita, retorno);
        return status;
    } catch (const db::EAbort&) {
        throw;
    } catch (const std::exception& e) {
        // Only the message survives: callers get a runtime_error whatever the original type was,
        // except for an abort, which passes unchanged.
        throw std::runtime_error(e.what());
    }
}

// Differs from the NFC-e query in looking for an expired certificate first. When
// verificarCertificadoVencido answers true, the exception check and the reading are both skipped,
// but the reply still goes to the tape.
TStatusNFCe TF_eDoc::ConsultarStatusNFe(ui::TRichEdit* mmFita) {
    try {
        TStatusNFCe status;
        const QString retorno = IdHTTP1.Get(edoc::endpoint::status(edoc::endpoint::nfe));
        if (!verificarCertificadoVencido(retorno)) {
            // Checked before the reading, with the delimiter that setarParametrosEDocNFCe loaded
            // for this company.
            edoc::validaException(retorno, delimitador_);
            status = ValidarStatusNFeParametros(retorno);
        }
        escreverFitaPDV(mmFita, retorno);
        return status;
    } catch (const db::EAbort&) {
        throw;
    } catch (const std::exception& e) {
        throw std::runtime_error(e.what());
    }
}

// Makes the same request and checks as ConsultarStatusNFe but hands back the raw text, without a
// tape; ValidarStatusNFeParametros can turn that text into a status.
QString TF_eDoc::ConsultarStatusNFeParametros() {
    try {
        const QString retorno = IdHTTP1.Get(edoc::endpoint::status(edoc::endpoint::nfe));
        if (!verificarCertificadoVencido(retorno)) edoc::validaException(retorno, delimitador_);
        return retorno;
    } catch (const db::EAbort&) {
        throw;
    } catch (const std::exception& e) {
        throw std::runtime_error(e.what());
    }
}

// ---- Mode -----------------------------------------------------------------------------------

QString TF_eDoc::ConsultaFormaEmissaoNFCE() { return IdHTTP1.Get(edoc::endpoint::configuracao(edoc::endpoint::nfce)); }

// Returns the manager's reply as it came. There is no handler here, so a failed request reaches
// the caller with its original type.
QString TF_eDoc::ConsultaFormaEmissaoNFE() { return IdHTTP1.Get(edoc::endpoint::configuracao(edoc::endpoint::nfe)); }

// A failure is shown in a dialog and not passed on, so the caller goes on as after a success; only
// an abort leaves the method. The caller's mode name is translated by modoManagerNFCe before it
// goes into the request.
void TF_eDoc::SetarModoManagerNFCe(const QString& modo) {
    try {
        IdHTTP1.Get(edoc::endpoint::mudaModo(edoc::endpoint::nfce, edoc::pdv::modoManagerNFCe(modo)));
    } catch (const db::EAbort&) {
        throw;
    } catch (const std::exception& e) {
        ui::MessageDlg(QStringLiteral("Problemas ao alterar Modo!\r") + QString::fromUtf8(e.what()),
                       ui::MsgDlgType::Error, ui::mbOK);
    }
}

void TF_eDoc::AlterarModoNFeParametros(const QString& modo) {
    // An empty mode means no change: no request is sent and no message appears.
    if (modo.isEmpty()) return;
    try {
        IdHTTP1.Get(edoc::endpoint::mudaModo(edoc::endpoint::nfe, edoc::pdv::modoManagerNFeParametros(modo)));
        // Reached only if the request did not throw. Letter case is ignored in the comparison, but
        // the mode is shown as the caller wrote it: "Normal" ends the sentence with Normal, while
        // "SCAN" gives "Contingência SCAN".
        ui::MessageDlg(modo.toUpper() == u"NORMAL"
                           ? QStringLiteral("Modo de Emissão alterado com sucesso para ") + modo
                           : QStringLiteral("Modo de Emissão alterado com sucesso para Contingência ") + modo +
                                 QStringLiteral("\r"),
                       ui::MsgDlgType::Information, ui::mbOK);
    } catch (const db::EAbort&) {
        throw;
    } catch (const std::exception& e) {
        ui::MessageDlg(QStringLiteral("Problemas ao alterar Modo!\r") + QString::fromUtf8(e.what()),
                       ui::MsgDlgType::Error, ui::mbOK);
    }
}

// ---- Emission type of the points of sale ----------------------------------------------------

void TF_eDoc::AtualizarTipoEmissaoPDVs(const QString& TipoEmissao, TTipoConexao TipoConexao, double Codigo_Empresa,
                                       const QString& Motivo_Contingencia, const QDateTime& Data_Contingencia) {
    // The values are bound; a date of 0 or before (none) clears the contingency date.
    const bool semData = !Data_Contingencia.isValid() || Data_Contingencia <= QDateTime(QDate(1899, 12, 30), QTime(0, 0));
    db::Query q(conexaoPDV(TipoConexao));
    // Changes every active point of sale of the company at once, not just the one that asked. The
    // date travels as text in the day-first, 24-hour form bound below, so that form and what
    // FORMAT_DATE_PDV reads must be changed together. The cast gives the bound reason a definite
    // text type.
    q.SQL = {
        QStringLiteral("UPDATE ORBEX_PDV.PDV"),
        QStringLiteral("   SET TIPO_EMISSAO = :tipo_emissao,"),
        QStringLiteral("       CONTINGENCIA_DATA = ORBEX_PDV.FORMAT_DATE_PDV(:data_contingencia),"),
        QStringLiteral("       CONTINGENCIA_MOTIVO = CAST(:motivo AS VARCHAR)"),
        QStringLiteral(" WHERE CODIGO_EMPRESA = :codigo_empresa"),
        QStringLiteral("   AND ATIVO = 1"),
    };
    q.ParamByName(QStringLiteral("tipo_emissao")).SetAsString(TipoEmissao);
    if (semData)
        q.ParamByName(QStringLiteral("data_contingencia")).Clear();
    else
        q.ParamByName(QStringLiteral("data_contingencia"))
            .SetAsString(Data_Contingencia.toString(QStringLiteral("dd/MM/yyyy HH:mm:ss")));
    q.ParamByName(QStringLiteral("motivo")).SetAsString(Motivo_Contingencia);
    q.ParamByName(QStringLiteral("codigo_empresa")).SetAsFloat(Codigo_Empresa);
    q.ExecSQL();
}

// Writes one log row for each active point of sale of the company in ONLINE mode, all in a single
// statement. The row's date is the contingency date now on the point of sale, so a log meant to
// carry a new date has to be written after AtualizarTipoEmissaoPDVs; with no date there, the
// database's current time is used.
void TF_eDoc::InserirLogTipoEmissao(double SequencialPDV, double TipoEmissao, double IdUsuario, double CodigoEmpresa,
                                    const QString& Motivo, const QString& Usuario, const QString& ContingenciaForma,
                                    TTipoConexao TipoConexao) {
    db::Query q(conexaoPDV(TipoConexao));
    // The point of sale that made the change keeps the plain reason, and the others name it. For a
    // change by 3 with reason X, row 3 stores "X" and row 4 stores "Tipo Emissão Alterado pelo
    // PDV:  3 Motivo: X", cut at 256 characters. If no point of sale matches, nothing is inserted.
    q.SQL = {
        QStringLiteral("INSERT INTO ORBEX_PDV.PDV_LOG_TIPO_EMISSAO"),
        QStringLiteral("  (ID_PDV_LOG_TIPO_EMISSAO, SEQUENCIAL_PDV, DATA, MOTIVO, TIPO_EMISSAO, USUARIO, ID_USUARIO,"),
        QStringLiteral("   CONTINGENCIA_FORMA)"),
        QStringLiteral("SELECT NEXTVAL('ORBEX_PDV.SQ_PDV_LOG_TIPO_EMISSAO'), P.SEQUENCIAL_PDV,"),
        QStringLiteral("       COALESCE(P.CONTINGENCIA_DATA, LOCALTIMESTAMP(0)),"),
        QStringLiteral("       CASE WHEN P.SEQUENCIAL_PDV = :sequencial_pdv THEN CAST(:motivo AS VARCHAR)"),
        QStringLiteral("            ELSE SUBSTR('Tipo Emissão Alterado pelo PDV:  ' || CAST(:sequencial_texto AS VARCHAR) || ' Motivo: '"),
        QStringLiteral("                        || CAST(:motivo AS VARCHAR), 1, 256) END,"),
        QStringLiteral("       :tipo_emissao, :usuario, :id_usuario, :contingencia_forma"),
        QStringLiteral("  FROM ORBEX_PDV.PDV P"),
        QStringLiteral(" WHERE P.CODIGO_EMPRESA = :codigo_empresa"),
        QStringLiteral("   AND P.ATIVO = 1"),
        QStringLiteral("   AND P.MODO_INTEGRACAO = 'ONLINE'"),
    };
    q.ParamByName(QStringLiteral("sequencial_pdv")).SetAsFloat(SequencialPDV);
    // The same number is bound a second time as text, because the sentence needs "3" and not a
    // decimal form, while the comparison needs the number.
    q.ParamByName(QStringLiteral("sequencial_texto")).SetAsString(numeroSimples(SequencialPDV));
    q.ParamByName(QStringLiteral("motivo")).SetAsString(Motivo);
    q.ParamByName(QStringLiteral("tipo_emissao")).SetAsFloat(TipoEmissao);
    q.ParamByName(QStringLiteral("usuario")).SetAsString(Usuario);
    q.ParamByName(QStringLiteral("id_usuario")).SetAsFloat(IdUsuario);
    q.ParamByName(QStringLiteral("contingencia_forma")).SetAsString(ContingenciaForma);
    q.ParamByName(QStringLiteral("codigo_empresa")).SetAsFloat(CodigoEmpresa);
    q.ExecSQL();
}
