/*
 * Runs the form that voids a range of CT-e numbers for an issuing carrier and lists the ranges
 * voided before. One pending record holds the user's input: choosing a company or emitter fills
 * its emitter fields, and the grid is re-queried from that same record. Saving validates the
 * record, posts the range to the document manager's endpoint, cuts the protocol out of the reply
 * and only then stores the row. A fresh record for the same emitter follows. Many handlers first
 * call editaRegistro, because fields can be written only while the record is in insert or edit
 * state.
 */
#include "src/edoc/cte/U_Inutilizacao_CTe.h"

#include <stdexcept>

#include "platform/data/Database.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/ExtCtrls.h"
#include "src/edoc/cancel/U_Inutilizacao_eDoc.h"
#include "src/edoc/manager/EndpointsManager.h"
#include "src/forms/BaseForms.h"
#include "src/forms/C_PesquisaGlobal5.h"
#include "src/frame/U_ORBEX.h"

// Cleared by the destructor, so it does not dangle once the form it points to is gone.
TF_Inutilizacao_CTe* F_Inutilizacao_CTe = nullptr;

namespace {

// The carrier entities allowed to issue freight bills.
const QString kTransportadorasCTe = QStringLiteral(
    "ORBEX_VEN.ENTIDADE E WHERE EXISTS (SELECT 1 FROM ORBEX_VEN.TRANSPORTADORA T"
    " WHERE T.ID_ENTIDADE = E.ID_ENTIDADE AND T.GERAR_CONHECIMENTO_TRANSPORTE = 1)");

}  // namespace

// Builds the queries before the controls, and all four data components share one database
// connection. The controls are created with this form as owner, which is why the destructor does
// not delete them.
TF_Inutilizacao_CTe::TF_Inutilizacao_CTe(QWidget* owner)
    : TF_DetailGrid5(owner, QStringLiteral("F_Inutilizacao_CTe")),
      Q_InutilizacoesCTe(db::Data_Base()),
      Q_inutilizacaoCTe(db::Data_Base()),
      upd_inutilizacaoCTe(db::Data_Base()),
      Q_Empresas(db::Data_Base()) {
    SetCaption(QStringLiteral("Inutilização CTe"));
    SetPosition(ui::poScreenCenter);
    SetClientSize(760, 460);
    B_Novo->SetVisible(false);
    B_Grava->SetCaption(QStringLiteral("&Inutilizar"));
    B_Grava->SetHint(QStringLiteral("Inutiliza faixa de numeração"));

    Q_InutilizacoesCTe.Name = QStringLiteral("Q_InutilizacoesCTe");
    // Lists only rows that carry a protocol, newest first; the ID breaks ties between rows created
    // at the same moment.
    Q_InutilizacoesCTe.SQL = {
        QStringLiteral("SELECT I.ID_CTE_INUTILIZACAO, I.SERIE, I.NUMERO_INICIAL, I.NUMERO_FINAL, I.DATA_CRIACAO,"),
        QStringLiteral("       I.USUARIO_CRIACAO, SUBSTR(I.MOTIVO, 1, 250) MOTIVO_FORMATADO, I.NUMERO_PROTOCOLO"),
        QStringLiteral("  FROM ORBEX_FIS.CTE_INUTILIZACAO I"),
        QStringLiteral(" WHERE I.ID_ENTIDADE_EMIT = :ID_ENTIDADE_EMIT AND I.NUMERO_PROTOCOLO IS NOT NULL"),
        QStringLiteral(" ORDER BY I.DATA_CRIACAO DESC, I.ID_CTE_INUTILIZACAO DESC"),
    };
    Q_inutilizacaoCTe.Name = QStringLiteral("Q_inutilizacaoCTe");
    Q_inutilizacaoCTe.CachedUpdates = true;
    Q_inutilizacaoCTe.UpdateObject = &upd_inutilizacaoCTe;
    // The join to ENTIDADE only supplies NOME_EMITENTE for the form. That column is absent from
    // the INSERT below, so the name lives in the pending record and is not stored in the table.
    Q_inutilizacaoCTe.SQL = {
        QStringLiteral("SELECT I.ID_CTE_INUTILIZACAO, I.SERIE, I.NUMERO_INICIAL, I.NUMERO_FINAL, I.DATA_CRIACAO,"),
        QStringLiteral("       I.USUARIO_CRIACAO, CAST(SUBSTR(I.MOTIVO, 1, 60) AS VARCHAR(60)) MOTIVO, I.CODIGO_EMPRESA,"),
        QStringLiteral("       I.NUMERO_PROTOCOLO, I.ID_ENTIDADE_EMIT, E.NOME NOME_EMITENTE"),
        QStringLiteral("  FROM ORBEX_FIS.CTE_INUTILIZACAO I LEFT JOIN ORBEX_VEN.ENTIDADE E ON E.ID_ENTIDADE = I.ID_ENTIDADE_EMIT"),
        QStringLiteral(" WHERE I.ID_CTE_INUTILIZACAO = :ID_CTE_INUTILIZACAO"),
    };
    // DATA_CRIACAO comes from the database clock, not from a parameter, so a value put in that
    // field on the client would not reach the table. A new column has to be added here as well as
    // in the SELECT above.
    upd_inutilizacaoCTe.InsertSQL = {
        QStringLiteral("INSERT INTO ORBEX_FIS.CTE_INUTILIZACAO"),
        QStringLiteral("  (ID_CTE_INUTILIZACAO, SERIE, NUMERO_INICIAL, NUMERO_FINAL, DATA_CRIACAO, USUARIO_CRIACAO, MOTIVO,"),
        QStringLiteral("   CODIGO_EMPRESA, NUMERO_PROTOCOLO, ID_ENTIDADE_EMIT)"),
        QStringLiteral("VALUES (:ID_CTE_INUTILIZACAO, :SERIE, :NUMERO_INICIAL, :NUMERO_FINAL, SYSDATE(), :USUARIO_CRIACAO,"),
        QStringLiteral("   :MOTIVO, :CODIGO_EMPRESA, :NUMERO_PROTOCOLO, :ID_ENTIDADE_EMIT)"),
    };
    Q_inutilizacaoCTe.AfterInsert = [this](db::DataSet& d) { Q_inutilizacaoCTeAfterInsert(d); };
    Q_inutilizacaoCTe.BeforePost = [this](db::DataSet& d) { Q_inutilizacaoCTeBeforePost(d); };

    Q_Empresas.Name = QStringLiteral("Q_Empresas");
    // Offers only companies listed in EMPRESAS_PERMITIDAS. The code is padded to two digits, so
    // company 7 shows as "(07) name" and sorting by the second column, the built text, puts it
    // before "(12) name".
    Q_Empresas.SQL = {
        QStringLiteral("SELECT E.CODIGO_EMPRESA, '(' || LPAD(CAST(E.CODIGO_EMPRESA AS VARCHAR), 2, '0') || ') ' || E.RAZAO_SOCIAL"),
        QStringLiteral("       DESCRICAO, ORBEX.SO_NUMERO(E.CGC) CNPJ"),
        QStringLiteral("  FROM ORBEX_FIS.EMPRESA E"),
        QStringLiteral(" WHERE E.CODIGO_EMPRESA IN (SELECT P.CODIGO_EMPRESA FROM ORBEX.EMPRESAS_PERMITIDAS P)"),
        QStringLiteral(" ORDER BY 2"),
    };

    // The company and the emitter.
    forms::CriaRotulo(this, QStringLiteral("LabelEmpresa"), QStringLiteral("Empresa"), 8, 48);
    // The combo gets no data field: picking a company does not touch the pending record. Its key
    // reaches CODIGO_EMPRESA only in inutiliza.
    DBLookupComboBox1 = new ui::TDBLookupComboBox(this, QStringLiteral("DBLookupComboBox1"));
    DBLookupComboBox1->SetBounds(8, 64, 300, 21);
    DBLookupComboBox1->SetListSource(&DS_Empresas);
    DBLookupComboBox1->SetKeyField(QStringLiteral("CODIGO_EMPRESA"));
    DBLookupComboBox1->SetListField(QStringLiteral("DESCRICAO"));
    DBLookupComboBox1->OnCloseUp = [this](ui::TObject* s) { DBLookupComboBox1CloseUp(s); };
    forms::CriaRotulo(this, QStringLiteral("LabelEmitente"), QStringLiteral("Emitente"), 316, 48);
    // Holds the entity's CODIGO_ENTIDADE, while the record stores ID_ENTIDADE. The exit handler
    // translates one into the other, so setting this value from code must be followed by a call to
    // edtEmitenteExit.
    edtEmitente = new ui::TNumEdit(this, QStringLiteral("edtEmitente"));
    edtEmitente->SetBounds(316, 64, 80, 21);
    edtEmitente->SetDecimalPlaces(0);
    edtEmitente->SetDisplayFormat(QStringLiteral("0"));
    edtEmitente->OnExit = [this](ui::TObject* s) { edtEmitenteExit(s); };
    edtEmitente->OnKeyDown = [this](ui::TObject* s, int& k, ui::TShiftState sh) { edtEmitenteKeyDown(s, k, sh); };
    sbEmitente = new ui::TSpeedButton(this, QStringLiteral("sbEmitente"));
    sbEmitente->SetBounds(398, 64, 21, 21);
    sbEmitente->SetCaption(QStringLiteral("..."));
    sbEmitente->SetHint(QStringLiteral("Pesquisa (F3)"));
    sbEmitente->OnClick = [this](ui::TObject* s) { sbEmitenteClick(s); };
    lblNomeEmitente = forms::CriaRotulo(this, QStringLiteral("lblNomeEmitente"), QString(), 426, 68);
    lblNomeEmitente->SetAutoSize(false);
    lblNomeEmitente->SetWidth(326);

    // Creates an edit bound to one column of the pending record. The four of them share the same
    // row and height, so only left and width vary.
    auto campo = [this](const char* nome, const char* coluna, int left, int width) {
        auto* edit = new ui::TDBEdit(this, QString::fromLatin1(nome));
        edit->SetBounds(left, 108, width, 21);
        edit->SetDataSource(&DS_inutilizacaoCTe);
        edit->SetDataField(QString::fromLatin1(coluna));
        return edit;
    };
    forms::CriaRotulo(this, QStringLiteral("LabelSerie"), QStringLiteral("Série"), 8, 92);
    DBEditSerie = campo("DBEditSerie", "SERIE", 8, 50);
    forms::CriaRotulo(this, QStringLiteral("LabelFaixaInicial"), QStringLiteral("Faixa Inicial"), 66, 92);
    DBEditFaixaInicial = campo("DBEditFaixaInicial", "NUMERO_INICIAL", 66, 90);
    forms::CriaRotulo(this, QStringLiteral("LabelFaixaFinal"), QStringLiteral("Faixa Final"), 164, 92);
    DBEditFaixaFinal = campo("DBEditFaixaFinal", "NUMERO_FINAL", 164, 90);
    forms::CriaRotulo(this, QStringLiteral("LabelMotivo"), QStringLiteral("Motivo"), 262, 92);
    DBEditMotivo = campo("DBEditMotivo", "MOTIVO", 262, 490);

    DBGridInutilizacoes = new ui::TDBGrid(this, QStringLiteral("DBGridInutilizacoes"));
    DBGridInutilizacoes->SetBounds(8, 140, 744, 312);
    DBGridInutilizacoes->SetDataSource(&DS_InutilizacoesCTe);
    DBGridInutilizacoes->SetReadOnly(true);
    DBGridInutilizacoes->AddColumn(QStringLiteral("SERIE"), QStringLiteral("Série"), 40);
    DBGridInutilizacoes->AddColumn(QStringLiteral("NUMERO_INICIAL"), QStringLiteral("Faixa Inicial"), 74);
    DBGridInutilizacoes->AddColumn(QStringLiteral("NUMERO_FINAL"), QStringLiteral("Faixa Final"), 74);
    DBGridInutilizacoes->AddColumn(QStringLiteral("MOTIVO_FORMATADO"), QStringLiteral("Motivo"), 230);
    DBGridInutilizacoes->AddColumn(QStringLiteral("DATA_CRIACAO"), QStringLiteral("Data"), 130);
    DBGridInutilizacoes->AddColumn(QStringLiteral("NUMERO_PROTOCOLO"), QStringLiteral("Protocolo"), 100);
    DBGridInutilizacoes->AddColumn(QStringLiteral("USUARIO_CRIACAO"), QStringLiteral("Usuário"), 74);
    FirstTabField = DBEditSerie;
}

TF_Inutilizacao_CTe::~TF_Inutilizacao_CTe() {
    // The check keeps a second instance's pointer intact when an older form is destroyed.
    if (F_Inutilizacao_CTe == this) F_Inutilizacao_CTe = nullptr;
}

// Makes the record writable and may be called repeatedly: a record already in insert or edit state
// is left as it is, with its values. From browse state an empty set gets a new row, which also
// fires AfterInsert and draws a key, while an existing row is opened for editing. A closed query
// is left alone, so it must be opened first.
void TF_Inutilizacao_CTe::editaRegistro() {
    db::Query& q = Q_inutilizacaoCTe;
    if (q.State() != db::DataSetState::Browse) return;
    if (q.IsEmpty())
        q.Append();
    else
        q.Edit();
}

void TF_Inutilizacao_CTe::FormShow(ui::TObject* Sender) {
    // 1.
    TF_DetailGrid5::FormShow(Sender);
    Q_inutilizacaoCTe.Close();
    // A null key matches no row, since a comparison with NULL is not true in SQL. The query thus
    // opens empty and editaRegistro below appends a new record instead of editing an old one.
    Q_inutilizacaoCTe.ParamByName(QStringLiteral("ID_CTE_INUTILIZACAO")).SetValue(QVariant());
    Q_inutilizacaoCTe.Open();
    Q_Empresas.Close();
    Q_Empresas.Open();
    // A company preset in codigoEmpresa wins; 0 means none was given and the current company is
    // used. This must come before setarEmitenteDefault, which derives the emitter from the combo's
    // key.
    DBLookupComboBox1->SetKeyValue(codigoEmpresa != 0 ? QVariant(codigoEmpresa) : EmpresaAtual());
    editaRegistro();
    // 2.
    if (!Q_inutilizacaoCTe.FieldByName(QStringLiteral("ID_ENTIDADE_EMIT")).IsNull()) atualizaGrid();
    // 3.
    setarEmitenteDefault();
}

// Reopens the list with the emitter of the pending record, which need not be posted for this. With
// a null emitter the condition matches nothing and the grid turns empty.
void TF_Inutilizacao_CTe::atualizaGrid() {
    Q_InutilizacoesCTe.Close();
    Q_InutilizacoesCTe.ParamByName(QStringLiteral("ID_ENTIDADE_EMIT"))
        .SetValue(Q_inutilizacaoCTe.FieldByName(QStringLiteral("ID_ENTIDADE_EMIT")).Value());
    Q_InutilizacoesCTe.Open();
}

// Looks for a carrier whose tax number, reduced to digits, equals that of the selected company,
// and proposes it as emitter. With several matches the lowest ID_ENTIDADE is taken. Without a
// match the emitter already in the record stays.
void TF_Inutilizacao_CTe::setarEmitenteDefault() {
    // Reset before the early returns, so that 0 reliably means "no carrier matches this company"
    // when BeforePost reads it.
    emitenteDefault_ = 0;
    if (Q_Empresas.IsEmpty() || DBLookupComboBox1->KeyValue().isNull()) return;
    db::Query e(db::Data_Base());
    // The shared fragment already ends inside a WHERE clause and names the entity E, so further
    // conditions must begin with AND and use that alias.
    e.SQL = {
        QStringLiteral("SELECT E.ID_ENTIDADE, E.CODIGO_ENTIDADE FROM ") + kTransportadorasCTe,
        QStringLiteral("   AND ORBEX.SO_NUMERO(E.CPF_CNPJ) = (SELECT ORBEX.SO_NUMERO(F.CGC) FROM ORBEX_FIS.EMPRESA F"),
        QStringLiteral("                                        WHERE F.CODIGO_EMPRESA = :CODIGO_EMPRESA)"),
        QStringLiteral(" ORDER BY E.ID_ENTIDADE"),
    };
    e.ParamByName(QStringLiteral("CODIGO_EMPRESA")).SetAsFloat(empresaSelecionada());
    e.Open();
    if (e.IsEmpty()) return;
    editaRegistro();
    emitenteDefault_ = e.FieldByName(QStringLiteral("ID_ENTIDADE")).AsFloat();
    Q_inutilizacaoCTe.FieldByName(QStringLiteral("ID_ENTIDADE_EMIT")).SetAsFloat(emitenteDefault_);
    // A code already entered is kept, and the exit handler then sets the emitter from it. With 120
    // in the edit and a default whose code is 45, the edit stays at 120 and the record ends up
    // with the ID belonging to 120.
    if (edtEmitente->Value() == 0) edtEmitente->SetValue(e.FieldByName(QStringLiteral("CODIGO_ENTIDADE")).AsFloat());
    edtEmitenteExit(edtEmitente);
}

// Turns the code in the edit into the emitter's ID and name, then refreshes the list. A code that
// is unknown, or belongs to an entity not allowed to issue freight bills, sets both fields to
// null, and inutiliza later refuses the null emitter.
void TF_Inutilizacao_CTe::edtEmitenteExit(ui::TObject*) {
    const double codigo = edtEmitente->Value();
    db::Query e(db::Data_Base());
    e.SQL = {
        QStringLiteral("SELECT E.ID_ENTIDADE, E.NOME FROM ") + kTransportadorasCTe,
        QStringLiteral("   AND E.CODIGO_ENTIDADE = :CODIGO_ENTIDADE"),
    };
    e.ParamByName(QStringLiteral("CODIGO_ENTIDADE")).SetAsFloat(codigo);
    e.Open();
    // 1.
    if (codigo != 0) lblNomeEmitente->SetCaption(e.IsEmpty() ? QString() : e.FieldByName(QStringLiteral("NOME")).AsString());
    // 2.
    editaRegistro();
    Q_inutilizacaoCTe.FieldByName(QStringLiteral("ID_ENTIDADE_EMIT"))
        .SetValue(e.IsEmpty() ? QVariant() : e.FieldByName(QStringLiteral("ID_ENTIDADE")).Value());
    Q_inutilizacaoCTe.FieldByName(QStringLiteral("NOME_EMITENTE"))
        .SetValue(e.IsEmpty() ? QVariant() : e.FieldByName(QStringLiteral("NOME")).Value());
    atualizaGrid();
}

void TF_Inutilizacao_CTe::edtEmitenteKeyDown(ui::TObject* Sender, int& Key, ui::TShiftState) {
    if (Key == ui::VK_F3) sbEmitenteClick(Sender);
}

// Lets the user pick an emitter from the same set of carriers that the exit handler accepts. A
// null result changes neither the record nor the code, but the exit handler still runs.
void TF_Inutilizacao_CTe::sbEmitenteClick(ui::TObject*) {
    edtEmitente->SetFocus();
    const QVariant id = F_PesquisaGlobal5->Open(
        QStringLiteral("SELECT E.ID_ENTIDADE, E.CODIGO_ENTIDADE \"Emitente\", E.NOME \"Razão Social\" FROM ") +
            kTransportadorasCTe,
        1, 3, 1, pgWordSearch, QStringLiteral("Razão Social"));
    if (!id.isNull()) {
        editaRegistro();
        Q_inutilizacaoCTe.FieldByName(QStringLiteral("ID_ENTIDADE_EMIT")).SetValue(id);
        // Converts the picked ID back to its code. The exit handler looks up by code, so without
        // this step it would replace the picked emitter with the one for the old code.
        edtEmitente->SetValue(BuscaCampo(QStringLiteral("ORBEX_VEN.ENTIDADE"), QStringLiteral("CODIGO_ENTIDADE"),
                                         QStringLiteral("ID_ENTIDADE"), {}, id)
                                  .toDouble());
    }
    edtEmitenteExit(edtEmitente);
}

// The combo's new key leads to a new default emitter; when one is found, the exit handler
// refreshes the list again for the emitter it settles on.
void TF_Inutilizacao_CTe::DBLookupComboBox1CloseUp(ui::TObject*) {
    atualizaGrid();
    setarEmitenteDefault();
}

// Runs on each append, including the one that follows a successful save, so a sequence number is
// drawn even if the record is never sent.
void TF_Inutilizacao_CTe::Q_inutilizacaoCTeAfterInsert(db::DataSet& DataSet) {
    DataSet.FieldByName(QStringLiteral("ID_CTE_INUTILIZACAO"))
        .SetAsFloat(ProximaSequencia(QStringLiteral("ORBEX_FIS.SQ_CTE_INUTILIZACAO")));
    DataSet.FieldByName(QStringLiteral("USUARIO_CRIACAO")).SetAsString(UsuarioBanco().trimmed());
}

void TF_Inutilizacao_CTe::Q_inutilizacaoCTeBeforePost(db::DataSet& DataSet) {
    // With no carrier matching the company, the row is stored without a company, although
    // inutiliza has filled the field. The request is not affected, as it receives the company as
    // an argument.
    if (emitenteDefault_ == 0) DataSet.FieldByName(QStringLiteral("CODIGO_EMPRESA")).SetValue(QVariant());
}

void TF_Inutilizacao_CTe::B_GravaClick(ui::TObject*) {
    ExecutaOnExit();
    // 1.
    if (ui::MessageDlg(QStringLiteral("Deseja realmente Inutilizar essa faixa de numeração?"), ui::MsgDlgType::Confirmation,
                       ui::mbYesNo) != ui::mrYes)
        return;
    // EAbort ends the operation silently, because enviarInutilizacao has shown its message before
    // throwing it. Other exceptions have not been reported yet and are shown here.
    try {
        inutiliza();
    } catch (const db::EAbort&) {
    } catch (const std::exception& e) {
        ui::MessageDlg(QString::fromUtf8(e.what()), ui::MsgDlgType::Error, ui::mbOK);
    }
}

// Checks the record, completes it with the company and sends it. The checks stand before the
// request so that an incomplete range does not reach the endpoint.
void TF_Inutilizacao_CTe::inutiliza() {
    editaRegistro();
    db::Query& q = Q_inutilizacaoCTe;
    // Returns a reference, so that SetValue below acts on the record's own field.
    const auto campo = [&q](const char* nome) -> db::Field& { return q.FieldByName(QString::fromLatin1(nome)); };
    // 2.
    TF_Inutilizacao_eDoc::verificaCamposFaixa(q);
    if (campo("ID_ENTIDADE_EMIT").IsNull())
        TF_Inutilizacao_eDoc::recusa("O Emitente deve ser preenchido!", ui::MsgDlgType::Error);
    TF_Inutilizacao_eDoc::verificaFaixaEMotivo(q, DBEditMotivo->Text());
    // 3.
    campo("CODIGO_EMPRESA").SetValue(DBLookupComboBox1->KeyValue());
    TF_Inutilizacao_eDoc::enviaComFalhaInutilizacao([&] {
        enviarInutilizacao(campo("NUMERO_INICIAL").AsString(), campo("NUMERO_FINAL").AsString(), empresaSelecionada(),
                           campo("SERIE").AsString(), DBEditMotivo->Text());
    });
}

// Posts the range and handles the reply. The payload is a list of key=value lines joined by CR LF,
// with no break after the last: series 1 and range 100 to 105 give "Serie=1", "CTIni=100" and
// "CTFin=105" among them. The emitter is not an argument but is read from the pending record,
// which must therefore be set already.
void TF_Inutilizacao_CTe::enviarInutilizacao(const QString& numeroInicial, const QString& numeroFinal, double empresa,
                                             const QString& serie, const QString& motivo) {
    try {
        // 1. and 2.
        db::Query p(db::Data_Base());
        // The two tables are not joined to each other; each is narrowed by its own parameter. No
        // row comes back if either the company's settings or the emitter is absent. The year has
        // two digits and follows the database clock, so 2031 gives 31, and the CNPJ is the
        // emitter's, not the company's.
        p.SQL = {
            QStringLiteral("SELECT TO_CHAR(SYSDATE(), 'YY') ANO, P.EDOC_USUARIO, P.EDOC_HOST, P.EDOC_PORTA, P.EDOC_GRUPO,"),
            QStringLiteral("       P.EDOC_SENHA, ORBEX.SO_NUMERO(E.CPF_CNPJ) CNPJ, E.NOME"),
            QStringLiteral("  FROM ORBEX_NFE.PARAMETROS P, ORBEX_VEN.ENTIDADE E"),
            QStringLiteral(" WHERE P.CODIGO_EMPRESA = :CODIGO_EMPRESA AND E.ID_ENTIDADE = :ID_ENTIDADE"),
        };
        p.ParamByName(QStringLiteral("CODIGO_EMPRESA")).SetAsFloat(empresa);
        p.ParamByName(QStringLiteral("ID_ENTIDADE"))
            .SetValue(Q_inutilizacaoCTe.FieldByName(QStringLiteral("ID_ENTIDADE_EMIT")).Value());
        p.Open();
        if (p.IsEmpty()) {
            ui::MessageDlg(QStringLiteral("Parâmetros não cadastrados para empresa ") + QString::number(empresa, 'f', 0) +
                               QStringLiteral("! Por Favor verifique!"),
                           ui::MsgDlgType::Error, ui::mbOK);
            throw db::EAbort();
        }
        const auto valor = [&p](const char* nome) { return p.FieldByName(QString::fromLatin1(nome)).AsString(); };
        // 3.
        IdHTTP1.ServerURL = edoc::EnderecoManager(valor("EDOC_HOST"), valor("EDOC_PORTA"));
        IdHTTP1.DefineCookie(edoc::LinhaCookie(valor("CNPJ"), valor("EDOC_GRUPO"), valor("EDOC_USUARIO"), valor("EDOC_SENHA")));
        // 4. The six lines go as one encoded field.
        const QStringList linhas{
            QStringLiteral("Ano=") + valor("ANO"),   QStringLiteral("cnpj=") + valor("CNPJ"),
            QStringLiteral("Serie=") + serie,        QStringLiteral("CTIni=") + numeroInicial,
            QStringLiteral("CTFin=") + numeroFinal,  QStringLiteral("Justificativa=") + motivo,
        };
        // 5.
        const QString resposta = IdHTTP1.PostCampos(edoc::endpoint::inutiliza(edoc::endpoint::cte),
                                                    {{QStringLiteral("arquivo"), linhas.join(QStringLiteral("\r\n"))}});
        // Must precede the parsing, which would take the first word of any reply as a protocol.
        validaException(resposta);
        validaRetornoInutilizacao(resposta);
    } catch (const db::EAbort&) {
        // Passed on unchanged, so the general handler below does not add a second message to one
        // already shown.
        throw;
    } catch (const std::exception& e) {
        // 6.
        ui::MessageDlg(QStringLiteral("Problemas ao inutilizar faixa de numeração!\r") + QString::fromUtf8(e.what()),
                       ui::MsgDlgType::Error, ui::mbOK);
        // The message has been shown, so the error goes on as EAbort and B_GravaClick stays quiet.
        // This handler covers the query, the post, the parsing and the save alike.
        throw db::EAbort();
    }
}

void TF_Inutilizacao_CTe::validaException(const QString& retorno) { TF_Inutilizacao_eDoc::validaException(retorno); }

// Splits the reply, then saves and starts over. For "135|102;,Faixa aceita" the separators become
// blanks, giving "135 102 ,Faixa aceita": the protocol is "135", "102" is skipped, and the text is
// "Faixa aceita" once the comma is dropped. A reply of a single word yields a protocol and an
// empty text.
void TF_Inutilizacao_CTe::validaRetornoInutilizacao(const QString& retorno) {
    // The protocol, a word skipped, the return text (its leading separator dropped).
    QString texto = retorno.trimmed();
    texto.replace(u'|', u' ').replace(u';', u' ');
    const qsizetype branco = texto.indexOf(u' ');
    setarProtocolo(branco < 0 ? texto : texto.left(branco));
    QString resto = branco < 0 ? QString() : texto.mid(branco + 1).trimmed();
    const qsizetype outro = resto.indexOf(u' ');
    resto = outro < 0 ? QString() : resto.mid(outro + 1).trimmed();
    if (resto.startsWith(u',')) resto = resto.mid(1).trimmed();
    setarRetorno(resto);

    db::Query& q = Q_inutilizacaoCTe;
    editaRegistro();
    TF_Inutilizacao_eDoc::gravaComProtocolo(q, protocolo_);
    // A new empty record follows, for the same emitter.
    const QVariant emitente = q.FieldByName(QStringLiteral("ID_ENTIDADE_EMIT")).Value();
    const QVariant nome = q.FieldByName(QStringLiteral("NOME_EMITENTE")).Value();
    // Appending moves to a blank row, so the emitter's ID and name had to be read beforehand. They
    // are written back before atualizaGrid, which takes its emitter from this new record;
    // otherwise the list would come up empty instead of showing the range just saved.
    q.Append();
    q.FieldByName(QStringLiteral("ID_ENTIDADE_EMIT")).SetValue(emitente);
    q.FieldByName(QStringLiteral("NOME_EMITENTE")).SetValue(nome);
    ui::MessageDlg(retorno_, ui::MsgDlgType::Information, ui::mbOK);
    atualizaGrid();
}
