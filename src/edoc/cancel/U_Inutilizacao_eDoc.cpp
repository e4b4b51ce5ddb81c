/*
 * Voids a range of invoice numbers at the e-doc manager and keeps the list of ranges already
 * voided. The range is typed into a cached row; the button checks it, posts it to the manager,
 * takes the protocol from the reply and only then writes the row to the database. The company and
 * the type must be set before the form is shown, because they choose the list, the connection
 * parameters and the manager's address. A refusal shows its message and travels as an EAbort,
 * which the button's handler swallows.
 */
#include "src/edoc/cancel/U_Inutilizacao_eDoc.h"

#include <stdexcept>

#include "platform/data/Database.h"
#include "platform/ui/Dialogs.h"
#include "src/edoc/manager/EndpointsManager.h"
#include "src/frame/U_ORBEX.h"

// Set by the code that creates the dialog and cleared by the destructor.
TF_Inutilizacao_eDoc* F_Inutilizacao_eDoc = nullptr;

TF_Inutilizacao_eDoc::TF_Inutilizacao_eDoc(QWidget* owner)
    : TF_DetailGrid5(owner, QStringLiteral("F_Inutilizacao_eDoc")),
      Q_Inutilizacoes(db::Data_Base()),
      Q_inutilizacaoEdoc(db::Data_Base()),
      upd_inutilizacaoEdoc(db::Data_Base()) {
    SetCaption(QStringLiteral("Inutilização"));
    SetPosition(ui::poScreenCenter);
    SetClientSize(760, 420);
    // A new row is begun by typing in the edits, so the inherited "new" button is hidden and the
    // save button becomes the one that voids.
    B_Novo->SetVisible(false);
    B_Grava->SetCaption(QStringLiteral("&Inutilizar"));
    B_Grava->SetHint(QStringLiteral("Inutiliza faixa de numeração"));

    Q_Inutilizacoes.Name = QStringLiteral("Q_Inutilizacoes");
    // Only ranges with a protocol are listed. With NOTA_SERVICO_ELETRONICA at 0 the series test is
    // switched off; with 1 the list keeps just the series that the company's sales parameters name
    // for NFS-e.
    Q_Inutilizacoes.SQL = {
        QStringLiteral("SELECT I.ID_INUTILIZACAO_NFE, I.SERIE, I.NUMERO_INICIAL, I.NUMERO_FINAL, I.DATA_CRIACAO,"),
        QStringLiteral("       I.USUARIO_CRIACAO, SUBSTR(I.MOTIVO, 1, 250) MOTIVO_FORMATADO, I.NUMERO_PROTOCOLO,"),
        QStringLiteral("       CASE I.INDICADOR_OPERACAO WHEN 0 THEN '0 - Entrada' ELSE '1 - Saída' END OPERACAO"),
        QStringLiteral("  FROM ORBEX_MAT.INUTILIZACAO_NFE I"),
        QStringLiteral(" WHERE I.CODIGO_EMPRESA = :CODIGO_EMPRESA AND I.NUMERO_PROTOCOLO IS NOT NULL"),
        QStringLiteral("   AND (:NOTA_SERVICO_ELETRONICA = 0 OR I.SERIE = (SELECT V.SERIE_NFSE FROM ORBEX_VEN.PARAMETROS V"),
        QStringLiteral("                                                 WHERE V.CODIGO_EMPRESA = I.CODIGO_EMPRESA))"),
        QStringLiteral(" ORDER BY I.DATA_CRIACAO DESC, I.ID_INUTILIZACAO_NFE DESC"),
    };
    Q_inutilizacaoEdoc.Name = QStringLiteral("Q_inutilizacaoEdoc");
    // With cached updates the typed row stays in memory until gravaComProtocolo applies it, so a
    // range that the manager refuses leaves nothing in the table.
    Q_inutilizacaoEdoc.CachedUpdates = true;
    Q_inutilizacaoEdoc.UpdateObject = &upd_inutilizacaoEdoc;
    Q_inutilizacaoEdoc.SQL = {
        QStringLiteral("SELECT ID_INUTILIZACAO_NFE, SERIE, NUMERO_INICIAL, NUMERO_FINAL, DATA_CRIACAO, USUARIO_CRIACAO,"),
        QStringLiteral("       CAST(SUBSTR(MOTIVO, 1, 60) AS VARCHAR(60)) MOTIVO, CODIGO_EMPRESA, NUMERO_PROTOCOLO,"),
        QStringLiteral("       INDICADOR_OPERACAO"),
        QStringLiteral("  FROM ORBEX_MAT.INUTILIZACAO_NFE"),
        QStringLiteral(" WHERE ID_INUTILIZACAO_NFE = :ID_INUTILIZACAO_NFE"),
    };
    // DATA_CRIACAO is taken from the server's clock in the statement itself, which is why no code
    // here fills that field.
    upd_inutilizacaoEdoc.InsertSQL = {
        QStringLiteral("INSERT INTO ORBEX_MAT.INUTILIZACAO_NFE"),
        QStringLiteral("  (ID_INUTILIZACAO_NFE, SERIE, NUMERO_INICIAL, NUMERO_FINAL, DATA_CRIACAO, USUARIO_CRIACAO, MOTIVO,"),
        QStringLiteral("   CODIGO_EMPRESA, NUMERO_PROTOCOLO, INDICADOR_OPERACAO)"),
        QStringLiteral("VALUES (:ID_INUTILIZACAO_NFE, :SERIE, :NUMERO_INICIAL, :NUMERO_FINAL, SYSDATE(), :USUARIO_CRIACAO, :MOTIVO,"),
        QStringLiteral("   :CODIGO_EMPRESA, :NUMERO_PROTOCOLO, :INDICADOR_OPERACAO)"),
    };
    Q_inutilizacaoEdoc.AfterInsert = [this](db::DataSet& d) { Q_inutilizacaoEdocAfterInsert(d); };

    auto rotulo = [this](const char* nome, const char* caption, int left) {
        auto* label = new ui::TLabel(this, QString::fromLatin1(nome));
        label->SetBounds(left, 48, 0, 13);
        label->SetCaption(QString::fromUtf8(caption));
    };
    // Builds an edit tied to a column of the cached row. What the user types becomes that row's
    // field value, which the checks in inutiliza later read.
    auto campo = [this](const char* nome, const char* coluna, int left, int width) {
        auto* edit = new ui::TDBEdit(this, QString::fromLatin1(nome));
        edit->SetBounds(left, 64, width, 21);
        edit->SetDataSource(&DS_inutilizacaoEdoc);
        edit->SetDataField(QString::fromLatin1(coluna));
        return edit;
    };
    rotulo("LabelSerie", "Série", 8);
    DBEditSerie = campo("DBEditSerie", "SERIE", 8, 50);
    rotulo("LabelFaixaInicial", "Faixa Inicial", 66);
    DBEditFaixaInicial = campo("DBEditFaixaInicial", "NUMERO_INICIAL", 66, 90);
    rotulo("LabelFaixaFinal", "Faixa Final", 164);
    DBEditFaixaFinal = campo("DBEditFaixaFinal", "NUMERO_FINAL", 164, 90);
    rotulo("LabelMotivo", "Motivo", 262);
    DBEditMotivo = campo("DBEditMotivo", "MOTIVO", 262, 370);
    rotulo("LabelOperacao", "Operação", 640);
    cmbOperacao = new ui::TComboBox(this, QStringLiteral("cmbOperacao"));
    cmbOperacao->SetBounds(640, 64, 112, 21);
    // The position in this list is the value stored in INDICADOR_OPERACAO: 0 for Entrada and 1 for
    // Saída. Reordering the items would change the meaning of the rows saved afterwards.
    cmbOperacao->SetItems({QStringLiteral("0 - Entrada"), QStringLiteral("1 - Saída")});
    cmbOperacao->SetItemIndex(1);
    cmbOperacao->OnKeyPress = [this](ui::TObject* s, QChar& k) { cmbOperacaoKeyPress(s, k); };
    cmbOperacao->OnKeyDown = [this](ui::TObject* s, int& k, ui::TShiftState sh) { cmbOperacaoKeyDown(s, k, sh); };

    DBGridInutilizacoes = new ui::TDBGrid(this, QStringLiteral("DBGridInutilizacoes"));
    DBGridInutilizacoes->SetBounds(8, 96, 744, 316);
    DBGridInutilizacoes->SetDataSource(&DS_Inutilizacoes);
    DBGridInutilizacoes->SetReadOnly(true);
    DBGridInutilizacoes->AddColumn(QStringLiteral("SERIE"), QStringLiteral("Série"), 40);
    DBGridInutilizacoes->AddColumn(QStringLiteral("NUMERO_INICIAL"), QStringLiteral("Faixa Inicial"), 74);
    DBGridInutilizacoes->AddColumn(QStringLiteral("NUMERO_FINAL"), QStringLiteral("Faixa Final"), 74);
    DBGridInutilizacoes->AddColumn(QStringLiteral("MOTIVO_FORMATADO"), QStringLiteral("Motivo"), 170);
    DBGridInutilizacoes->AddColumn(QStringLiteral("DATA_CRIACAO"), QStringLiteral("Data"), 130);
    DBGridInutilizacoes->AddColumn(QStringLiteral("NUMERO_PROTOCOLO"), QStringLiteral("Protocolo"), 100);
    DBGridInutilizacoes->AddColumn(QStringLiteral("USUARIO_CRIACAO"), QStringLiteral("Usuário"), 74);
    DBGridInutilizacoes->AddColumn(QStringLiteral("OPERACAO"), QStringLiteral("Operação"), 68);
    FirstTabField = DBEditSerie;
}

// The test keeps the destruction of one dialog from clearing the pointer to another that has since
// taken its place.
TF_Inutilizacao_eDoc::~TF_Inutilizacao_eDoc() {
    if (F_Inutilizacao_eDoc == this) F_Inutilizacao_eDoc = nullptr;
}

// Must be called before the form is shown, as FormShow already filters the list with this value.
// Zero means NF-e; another value means NFS-e.
void TF_Inutilizacao_eDoc::setarTipoInutilizacao(double tipo) { tipo_ = tipo; }

// Brings the form to its starting state, with a fresh list and an empty edit row. It runs when the
// form is shown and again after each range that was voided.
void TF_Inutilizacao_eDoc::reabrir() {
    Q_Inutilizacoes.Close();
    Q_Inutilizacoes.ParamByName(QStringLiteral("CODIGO_EMPRESA")).SetAsFloat(codigoEmpresa);
    Q_Inutilizacoes.ParamByName(QStringLiteral("NOTA_SERVICO_ELETRONICA")).SetAsFloat(tipo_);
    Q_Inutilizacoes.Open();
    Q_inutilizacaoEdoc.Close();
    // A comparison with NULL matches no row, so the query opens with its columns but without data,
    // ready for a new range.
    Q_inutilizacaoEdoc.ParamByName(QStringLiteral("ID_INUTILIZACAO_NFE")).SetValue(QVariant());
    Q_inutilizacaoEdoc.Open();
}

void TF_Inutilizacao_eDoc::FormShow(ui::TObject* Sender) {
    TF_DetailGrid5::FormShow(Sender);
    reabrir();
}

// Fills what the user does not type as soon as a row is begun. The key comes from the sequence at
// that moment, so a range abandoned or refused leaves a gap in the ids.
void TF_Inutilizacao_eDoc::Q_inutilizacaoEdocAfterInsert(db::DataSet& DataSet) {
    DataSet.FieldByName(QStringLiteral("ID_INUTILIZACAO_NFE"))
        .SetAsFloat(ProximaSequencia(QStringLiteral("ORBEX_MAT.SQ_INUTILIZACAO_NFE")));
    DataSet.FieldByName(QStringLiteral("INDICADOR_OPERACAO")).SetAsInteger(cmbOperacao->ItemIndex());
    DataSet.FieldByName(QStringLiteral("USUARIO_CRIACAO")).SetAsString(UsuarioBanco().trimmed());
}

// Clearing the key here and in the next handler keeps the keyboard from changing the operation;
// the choice is made with the mouse.
void TF_Inutilizacao_eDoc::cmbOperacaoKeyPress(ui::TObject*, QChar& Key) { Key = QChar(); }

void TF_Inutilizacao_eDoc::cmbOperacaoKeyDown(ui::TObject*, int& Key, ui::TShiftState) { Key = 0; }

// Only EAbort is swallowed, because its message has already been shown. Another exception leaves
// the handler with its text.
void TF_Inutilizacao_eDoc::B_GravaClick(ui::TObject*) {
    ExecutaOnExit();
    if (ui::MessageDlg(QStringLiteral("Deseja realmente Inutilizar essa faixa de numeração?"), ui::MsgDlgType::Confirmation,
                       ui::mbYesNo) != ui::mrYes)
        return;
    try {
        inutiliza();
    } catch (const db::EAbort&) {
    }
}

// Takes the typed row from the checks to the request. The order matters: the manager's voiding is
// not undone by any code here, so each check must pass before anything is sent.
void TF_Inutilizacao_eDoc::inutiliza() {
    db::Query& q = Q_inutilizacaoEdoc;
    const auto campo = [&q](const char* nome) -> db::Field& { return q.FieldByName(QString::fromLatin1(nome)); };
    // An empty query in Browse state means that nothing was typed. A row being inserted is in
    // another state and goes on to the field checks.
    if (q.IsEmpty() && q.State() == db::DataSetState::Browse)
        recusa("O Campo faixa inicial deve ser preenchido!", ui::MsgDlgType::Error);
    // 1. to 5.
    verificaCamposFaixa(q);
    verificaFaixaEMotivo(q, DBEditMotivo->Text());
    // 6.
    if (q.State() == db::DataSetState::Browse) q.Edit();
    // The company is the one given by the caller and not something typed, and the same value goes
    // to the request below, so row and request agree.
    campo("CODIGO_EMPRESA").SetAsFloat(codigoEmpresa);
    // 7.
    enviaComFalhaInutilizacao([&] {
        enviarInutilizacao(campo("NUMERO_INICIAL").AsString(), campo("NUMERO_FINAL").AsString(), codigoEmpresa,
                           campo("SERIE").AsString(), DBEditMotivo->Text());
    });
}

// Never returns: the checks rely on the exception to stop at the first problem, without testing a
// result.
void TF_Inutilizacao_eDoc::recusa(const char* texto, ui::MsgDlgType tipo) {
    ui::MessageDlg(QString::fromUtf8(texto), tipo, ui::mbOK);
    throw db::EAbort();
}

// The two numbers are tested for NULL, so a typed 0 counts as filled in; the series must have
// something other than blanks.
void TF_Inutilizacao_eDoc::verificaCamposFaixa(db::DataSet& q) {
    if (q.FieldByName(QStringLiteral("NUMERO_INICIAL")).IsNull())
        recusa("O Campo faixa inicial deve ser preenchido!", ui::MsgDlgType::Error);
    if (q.FieldByName(QStringLiteral("NUMERO_FINAL")).IsNull())
        recusa("O Campo faixa final deve ser preenchido!", ui::MsgDlgType::Error);
    if (q.FieldByName(QStringLiteral("SERIE")).AsString().trimmed().isEmpty())
        recusa("O Campo Série deve ser preenchido!", ui::MsgDlgType::Error);
}

// Equal limits are accepted: 100 to 100 voids a single number, while 101 to 100 is refused. A
// motive of 14 characters is refused and one of 15 passes, with blanks counted.
void TF_Inutilizacao_eDoc::verificaFaixaEMotivo(db::DataSet& q, const QString& motivo) {
    if (q.FieldByName(QStringLiteral("NUMERO_FINAL")).AsFloat() < q.FieldByName(QStringLiteral("NUMERO_INICIAL")).AsFloat())
        recusa("O campo faixa inicial não pode ser maior que o campo faixa final!", ui::MsgDlgType::Warning);
    if (motivo.size() < 15)
        recusa("O Campo motivo deve ser preenchido e ter mais de 15 caracteres!", ui::MsgDlgType::Error);
}

// An EAbort passes untouched so that the user does not get a second message for the same problem;
// other errors gain the prefix and go on as runtime_error.
void TF_Inutilizacao_eDoc::enviaComFalhaInutilizacao(const std::function<void()>& envio) {
    try {
        envio();
    } catch (const db::EAbort&) {
        throw;
    } catch (const std::exception& e) {
        throw std::runtime_error((QStringLiteral("Problemas ao Inutilizar numeração!\r") + QString::fromUtf8(e.what()))
                                     .toStdString());
    }
}

// Connects with the parameters of the given company, posts the range and processes the reply.
// Recording the row happens inside the same try, so a failure of the database is reported with the
// same message as one of the manager.
void TF_Inutilizacao_eDoc::enviarInutilizacao(const QString& numeroInicial, const QString& numeroFinal, double empresa,
                                              const QString& serie, const QString& motivo) {
    try {
        // 1.
        db::Query p(db::Data_Base());
        p.SQL = {
            QStringLiteral("SELECT CAST(TO_CHAR(SYSDATE(), 'YY') AS INTEGER) ANO, P.EDOC_USUARIO, P.EDOC_HOST, P.EDOC_PORTA,"),
            QStringLiteral("       P.EDOC_GRUPO, P.EDOC_SENHA, P.EDOC_DELIMITADOR, ORBEX.SO_NUMERO(E.CGC) CNPJ"),
            QStringLiteral("  FROM ORBEX_NFE.PARAMETROS P JOIN ORBEX_FIS.EMPRESA E ON E.CODIGO_EMPRESA = P.CODIGO_EMPRESA"),
            QStringLiteral(" WHERE P.CODIGO_EMPRESA = :CODIGO_EMPRESA"),
        };
        p.ParamByName(QStringLiteral("CODIGO_EMPRESA")).SetAsFloat(empresa);
        p.Open();
        // Reads from the open query, so p has to stay open until the last field of the request has
        // been taken.
        const auto valor = [&p](const char* nome) { return p.FieldByName(QString::fromLatin1(nome)).AsString(); };
        // 2. The address and the cookie line as the console builds them.
        IdHTTP1.ServerURL = edoc::EnderecoManager(valor("EDOC_HOST"), valor("EDOC_PORTA"));
        // The address and the cookie line must both be in place before PostCampos, since the
        // request relies on them.
        IdHTTP1.DefineCookie(edoc::LinhaCookie(valor("CNPJ"), valor("EDOC_GRUPO"), valor("EDOC_USUARIO"), valor("EDOC_SENHA")));
        // 3. The year as a number: 2005 goes as 5.
        const QString ano = QString::number(p.FieldByName(QStringLiteral("ANO")).AsInteger());
        const QString resposta = IdHTTP1.PostCampos(
            edoc::endpoint::inutiliza(tipo_ != 0 ? edoc::endpoint::nfse : edoc::endpoint::nfe),
            {{QStringLiteral("Grupo"), valor("EDOC_GRUPO")},
             {QStringLiteral("CNPJ"), valor("CNPJ")},
             {QStringLiteral("Ano"), ano},
             {QStringLiteral("Serie"), serie},
             {QStringLiteral("NFIni"), numeroInicial},
             {QStringLiteral("NFFin"), numeroFinal},
             {QStringLiteral("Justificativa"), motivo}});
        // 4.
        validaException(resposta);
        // Comes after validaException because it takes the first word of the reply as the protocol
        // without questioning it; an error text must not get that far.
        validaRetornoInutilizacao(resposta);
    } catch (const std::exception& e) {
        // 5.
        ui::MessageDlg(QStringLiteral("Problemas ao inutilizar faixa de numeração!\r") + QString::fromUtf8(e.what()),
                       ui::MsgDlgType::Error, ui::mbOK);
        // The message has been shown, so the error continues as an EAbort, which
        // enviaComFalhaInutilizacao lets through and the button handler ends.
        throw db::EAbort();
    }
}

// Accepts a reply only if it carries the code 102 between bars and no word of exception or
// rejection, the latter with or without accents. Anything else is thrown as an error, including a
// reply without a known marker.
void TF_Inutilizacao_eDoc::validaException(const QString& retorno) {
    const QString maiusculo = retorno.toUpper();
    if (!retorno.contains(QStringLiteral("EXCEPTION")) && !maiusculo.contains(QStringLiteral("REJEICAO")) &&
        !retorno.contains(QStringLiteral("Rejeição"), Qt::CaseInsensitive) && maiusculo.contains(QStringLiteral("|102|")))
        return;
    QString resto = retorno;
    // The error text starts after the second comma: "a,b,motivo" gives "motivo". With one comma
    // the text after it remains, and with none the whole reply does.
    for (int i = 0; i < 2; ++i) {
        const qsizetype virgula = resto.indexOf(u',');
        if (virgula >= 0) resto = resto.mid(virgula + 1);
    }
    throw std::runtime_error(resto.toStdString());
}

void TF_Inutilizacao_eDoc::validaRetornoInutilizacao(const QString& retorno) {
    // 1. to 4.
    QString texto = retorno.trimmed();
    // Bars and semicolons become blanks so that one search finds the end of the protocol.
    // "98765|102|x,Faixa inutilizada" gives protocol 98765, and the message is what follows the
    // first comma, "Faixa inutilizada". A reply of a single word is all protocol and leaves the
    // message empty.
    texto.replace(u'|', u' ').replace(u';', u' ');
    const qsizetype branco = texto.indexOf(u' ');
    protocolo_ = branco < 0 ? texto : texto.left(branco);
    texto = branco < 0 ? QString() : texto.mid(branco + 1);
    const qsizetype virgula = texto.indexOf(u',');
    retorno_ = virgula < 0 ? texto : texto.mid(virgula + 1);
    // 5.
    gravaComProtocolo(Q_inutilizacaoEdoc, protocolo_);
    // 6. and 7.
    ui::MessageDlg(retorno_, ui::MsgDlgType::Information, ui::mbOK);
    // Reloading after the write shows the new range in the list and clears the edits for the next
    // one.
    reabrir();
}

// Writes the voided range with its protocol. A row still being inserted takes the value directly;
// one already posted to the cache has to be put in edit mode first.
void TF_Inutilizacao_eDoc::gravaComProtocolo(db::Query& q, const QString& protocolo) {
    if (q.State() == db::DataSetState::Browse) q.Edit();
    q.FieldByName(QStringLiteral("NUMERO_PROTOCOLO")).SetAsString(protocolo);
    db::Database& base = db::Data_Base();
    // The transaction is started without a test, so none may be open when this is called.
    base.StartTransaction();
    try {
        // Post only moves the row into the cache; ApplyUpdates is what sends the insert to the
        // database.
        q.Post();
        q.ApplyUpdates();
        base.Commit();
    } catch (...) {
        if (base.InTransaction()) base.Rollback();
        throw;
    }
    // The cache is cleared only once the commit has succeeded. After a failure the row remains
    // pending in it, so what was typed is not lost.
    q.CommitUpdates();
}
