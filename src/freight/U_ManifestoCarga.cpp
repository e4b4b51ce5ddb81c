/*
 * Lists one company's manifests in the ticked states and lets the user add, edit, delete, print,
 * cancel or release them. Adding, editing and deleting hand the list's own dataset to the editor,
 * so the handlers attached here give a new record its key and check its number on posting.
 * Cancelling and releasing bypass the dataset: they run their own UPDATE and reopen the list.
 * Button states follow the current record's SITUACAO and are worked out again on open, on scroll
 * and after a delete. The company combo must have its key before the list's parameters are bound.
 */
#include "src/freight/U_ManifestoCarga.h"

#include "platform/data/Database.h"
#include "platform/data/Errors.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/ExtCtrls.h"

#include "src/forms/BaseForms.h"
#include "src/freight/FreteCTRCImpressao.h"
#include "src/freight/U_ManifestoCargaDetalhe.h"
#include "src/frame/U_ORBEX.h"

// Set by the constructor to the newest instance and reset by FormDestroy, so it is null before the
// first screen is created.
TF_ManifestoCarga* F_ManifestoCarga = nullptr;

namespace {

// The state a box lists, or a blank that matches no manifest.
QString situacaoMarcada(const ui::TCheckBox* caixa, const char* situacao) {
    // All three places of the IN list are bound every time. With only cbGeradas ticked the query
    // reads IN ('G', ' ', ' '); with no box ticked it holds three blanks and the list comes back
    // empty.
    return caixa->Checked() ? QString::fromLatin1(situacao) : QStringLiteral(" ");
}

}  // namespace

TF_ManifestoCarga::TF_ManifestoCarga(QWidget* owner)
    : TF_EntryGrid2(owner, QStringLiteral("F_ManifestoCarga")),
      Q_ManifestoCarga(db::Data_Base()),
      UPD_ManifestoCarga(db::Data_Base()),
      Q_Empresa(db::Data_Base()) {
    F_ManifestoCarga = this;
    SetCaption(QStringLiteral("Emissão de Manifesto Carga "));
    SetClientSize(820, 440);

    Q_ManifestoCarga.Name = QStringLiteral("Q_ManifestoCarga");
    // The LEFT JOINs keep a manifest on the list even when its freight bill, sender or recipient
    // is not found; those columns are then null. NUMERO_CTRC, VALOR_TOTAL, REMETENTE and
    // DESTINATARIO come from the joined tables and have no place in the write statements below.
    Q_ManifestoCarga.SQL = {
        QStringLiteral("SELECT M.ID_MANIFESTO_CARGA, M.NUMERO_MANIFESTO, M.DATA_EMISSAO, M.SITUACAO, M.USUARIO_EMISSAO,"),
        QStringLiteral("       M.USUARIO_CANCELAMENTO, M.DATA_CANCELAMENTO, M.MOTIVO_CANCELAMENTO, M.USUARIO_REEMISSAO,"),
        QStringLiteral("       M.OBSERVACAO, M.ID_FRETE_CTRC, M.CODIGO_EMPRESA, F.NUMERO_CTRC, F.VALOR_TOTAL,"),
        QStringLiteral("       R.NOME REMETENTE, D.NOME DESTINATARIO"),
        QStringLiteral("  FROM ORBEX_PEC.MANIFESTO_CARGA M"),
        QStringLiteral("  LEFT JOIN ORBEX_PEC.FRETE_CTRC F ON F.ID_FRETE_CTRC = M.ID_FRETE_CTRC"),
        QStringLiteral("  LEFT JOIN ORBEX_VEN.ENTIDADE R ON R.ID_ENTIDADE = F.ID_ENTIDADE_REMETENTE"),
        QStringLiteral("  LEFT JOIN ORBEX_VEN.ENTIDADE D ON D.ID_ENTIDADE = F.ID_ENTIDADE_DESTINATARIO"),
        QStringLiteral(" WHERE M.CODIGO_EMPRESA = :CODIGO_EMPRESA"),
        QStringLiteral("   AND M.SITUACAO IN (:GERADAS, :IMPRESSOS, :CANCELADOS)"),
        QStringLiteral(" /* Clausula WHERE */"),
        QStringLiteral(" /* Clausula ORDER BY */ ORDER BY M.NUMERO_MANIFESTO"),
    };
    Q_ManifestoCarga.CachedUpdates = true;
    Q_ManifestoCarga.UpdateObject = &UPD_ManifestoCarga;
    // SITUACAO, CODIGO_EMPRESA and USUARIO_EMISSAO are filled in by Q_ManifestoCargaBeforePost,
    // and the id by Q_ManifestoCargaAfterInsert. A parameter added here needs a field of the same
    // name in the list's SELECT.
    UPD_ManifestoCarga.InsertSQL = {
        QStringLiteral("INSERT INTO ORBEX_PEC.MANIFESTO_CARGA (ID_MANIFESTO_CARGA, NUMERO_MANIFESTO, DATA_EMISSAO, SITUACAO,"),
        QStringLiteral("       USUARIO_EMISSAO, OBSERVACAO, ID_FRETE_CTRC, CODIGO_EMPRESA)"),
        QStringLiteral("VALUES (:ID_MANIFESTO_CARGA, :NUMERO_MANIFESTO, :DATA_EMISSAO, :SITUACAO, :USUARIO_EMISSAO,"),
        QStringLiteral("        UPPER(:OBSERVACAO), :ID_FRETE_CTRC, :CODIGO_EMPRESA)"),
    };
    // State, company and issuing user are left out on purpose of an edit: saving a changed record
    // cannot move it to another state. On this screen that goes through mudaSituacao.
    UPD_ManifestoCarga.ModifySQL = {
        QStringLiteral("UPDATE ORBEX_PEC.MANIFESTO_CARGA"),
        QStringLiteral("   SET NUMERO_MANIFESTO = :NUMERO_MANIFESTO, DATA_EMISSAO = :DATA_EMISSAO,"),
        QStringLiteral("       OBSERVACAO = UPPER(:OBSERVACAO), ID_FRETE_CTRC = :ID_FRETE_CTRC"),
        QStringLiteral(" WHERE ID_MANIFESTO_CARGA = :OLD_ID_MANIFESTO_CARGA"),
    };
    UPD_ManifestoCarga.DeleteSQL = {
        QStringLiteral("DELETE FROM ORBEX_PEC.MANIFESTO_CARGA WHERE ID_MANIFESTO_CARGA = :OLD_ID_MANIFESTO_CARGA"),
    };
    Q_ManifestoCarga.AfterInsert = [this](db::DataSet& d) { Q_ManifestoCargaAfterInsert(d); };
    Q_ManifestoCarga.BeforePost = [this](db::DataSet& d) { Q_ManifestoCargaBeforePost(d); };
    Q_ManifestoCarga.AfterScroll = [this](db::DataSet& d) { Q_ManifestoCargaAfterScroll(d); };
    Q_ManifestoCarga.AfterOpen = [this](db::DataSet&) { HabilitaBotoes(); };
    Q_ManifestoCarga.OnUpdateError = nullptr;

    Q_Empresa.Name = QStringLiteral("Q_Empresa");
    // The label starts with the code, so ORDER BY 2 sorts by code for codes of up to two digits.
    // Company 1 reads "( 01) " followed by its name, the blank being the place TO_CHAR keeps for
    // the sign.
    Q_Empresa.SQL = {
        QStringLiteral("SELECT CODIGO_EMPRESA, '(' || TO_CHAR(CODIGO_EMPRESA, '09') || ') ' || RAZAO_SOCIAL RAZAO_SOCIAL, CIDADE"),
        QStringLiteral("  FROM ORBEX_FIS.EMPRESA"),
        QStringLiteral(" WHERE ORBEX.PERMISSAO_EMPRESA(CODIGO_EMPRESA) = 1"),
        QStringLiteral(" ORDER BY 2"),
    };

    B_Print->SetCaption(QStringLiteral("&Imprime"));
    B_Print->SetHint(QStringLiteral("Imprime o manifesto"));
    B_Cancelar = forms::CriaBotaoBarra(ToolBar1, QStringLiteral("B_Cancelar"), QStringLiteral("Cancelar"),
                                       QStringLiteral("Cancela o manifesto"), forms::Glifo::Cancela, 0);
    B_Liberar = forms::CriaBotaoBarra(ToolBar1, QStringLiteral("B_Liberar"), QStringLiteral("Liberar"),
                                      QStringLiteral("Volta o manifesto para a situação gerada"), forms::Glifo::OK, 0);

    Panel1 = new ui::TPanel(this, QStringLiteral("Panel1"));
    Panel1->SetAlign(ui::alTop);
    Panel1->SetHeight(50);
    Panel1->SetCaption({});
    QWidget* w = Panel1->ClientWidget();
    Label1 = forms::CriaRotulo(w, QStringLiteral("Label1"), QStringLiteral("Empresa"), 8, 4);
    DBLookupComboBox1 = new ui::TDBLookupComboBox(w, QStringLiteral("DBLookupComboBox1"));
    DBLookupComboBox1->SetBounds(8, 20, 340, 21);
    DBLookupComboBox1->SetListSource(&DS_Empresa);
    DBLookupComboBox1->SetKeyField(QStringLiteral("CODIGO_EMPRESA"));
    DBLookupComboBox1->SetListField(QStringLiteral("RAZAO_SOCIAL"));
    const auto caixa = [w](const char* nome, const char* caption, int left) {
        auto* c = new ui::TCheckBox(w, QString::fromLatin1(nome));
        c->SetBounds(left, 22, 100, 19);
        c->SetCaption(QString::fromUtf8(caption));
        return c;
    };
    cbGeradas = caixa("cbGeradas", "Geradas", 370);
    // Ticked before the OnClick handlers are attached at the end of the constructor, so the
    // default cannot reopen the list while the form is still being built.
    cbGeradas->SetChecked(true);
    cbImpressos = caixa("cbImpressos", "Impressos", 480);
    cbCancelados = caixa("cbCancelados", "Cancelados", 590);

    DBGrid1 = new ui::TDBGrid(this, QStringLiteral("DBGrid1"));
    DBGrid1->SetAlign(ui::alClient);
    DBGrid1->SetReadOnly(true);
    DBGrid1->SetDataSource(&DS_ManifestoCarga);
    DBGrid1->AddColumn(QStringLiteral("NUMERO_MANIFESTO"), QStringLiteral("Manifesto"), 80);
    DBGrid1->AddColumn(QStringLiteral("NUMERO_CTRC"), QStringLiteral("Número Frete"), 90);
    DBGrid1->AddColumn(QStringLiteral("DATA_EMISSAO"), QStringLiteral("Data Emissão"), 90)->SetDisplayFormat(QStringLiteral("dd/mm/yyyy"));
    DBGrid1->AddColumn(QStringLiteral("REMETENTE"), QStringLiteral("Remetente"), 210);
    DBGrid1->AddColumn(QStringLiteral("DESTINATARIO"), QStringLiteral("Destinatário"), 210);
    DBGrid1->AddColumn(QStringLiteral("VALOR_TOTAL"), QStringLiteral("Valor Total"), 100)->SetDisplayFormat(QStringLiteral(",0.00"));
    Grid = DBGrid1;

    // B_NovoClick is not a virtual of the base form and has to be attached here. The edit, delete
    // and print clicks are overrides, so they get no assignment.
    B_Novo->OnClick = [this](ui::TObject* s) { B_NovoClick(s); };
    B_Cancelar->OnClick = [this](ui::TObject* s) { B_CancelarClick(s); };
    B_Liberar->OnClick = [this](ui::TObject* s) { B_LiberarClick(s); };
    DBGrid1->OnDblClick = [this](ui::TObject* s) { DBGrid1DblClick(s); };
    DBGrid1->OnTitleClick = [this](ui::TColumn* c) { OnCliqueTitulo(c); };
    DBGrid1->OnDrawColumnCell = [this](ui::TObject*, ui::TColumn&, ui::TGridDrawState State, ui::TCellStyle& Style) {
        if (!Q_ManifestoCarga.Active() || Q_ManifestoCarga.IsEmpty()) return;
        // Highlighted rows get white text and return early; otherwise the state colour below would
        // replace it.
        if (((State & ui::gdSelected) != 0 && DBGrid1->Focused()) || DBGrid1->CurrentRowSelected()) {
            Style.FontColor = ui::clWhite;
            return;
        }
        const QString situacao = Q_ManifestoCarga.FieldByName(QStringLiteral("SITUACAO")).AsString();
        // "G" is blue and "I" black; whatever remains, "C" included, is red.
        Style.FontColor = situacao == QLatin1String("G") ? ui::clBlue : situacao == QLatin1String("I") ? ui::clBlack : ui::clRed;
    };
    DBLookupComboBox1->OnCloseUp = [this](ui::TObject*) { Atualizar(); };
    for (ui::TCheckBox* c : {cbGeradas, cbImpressos, cbCancelados}) c->OnClick = [this](ui::TObject*) { Atualizar(); };
}

void TF_ManifestoCarga::FormCreate(ui::TObject* Sender) {
    TF_EntryGrid2::FormCreate(Sender);
    MainTable = &Q_ManifestoCarga;
}

void TF_ManifestoCarga::FormShow(ui::TObject* Sender) {
    Q_Empresa.Close();
    Q_Empresa.Open();
    // The companies must be open before the key is set, and the key set before ParametrosLista,
    // which reads the company back from the combo.
    DBLookupComboBox1->SetKeyValue(EmpresaAtual());
    ParametrosLista();
    TF_EntryGrid2::FormShow(Sender);
    Atualizar();
    // A screen that is really shown drops the freight-bill start, so manifests added from it do
    // not take over NumeroCTRCFrete.
    frete = 0;
}

void TF_ManifestoCarga::FormDestroy(ui::TObject* Sender) {
    TF_EntryGrid2::FormDestroy(Sender);
    // If a second instance was created meanwhile, the pointer already belongs to it and must
    // survive the destruction of this one.
    if (F_ManifestoCarga == this) F_ManifestoCarga = nullptr;
}

double TF_ManifestoCarga::EmpresaSelecionada() const {
    const QVariant chave = DBLookupComboBox1->KeyValue();
    return chave.isNull() ? 0 : chave.toDouble();
}

void TF_ManifestoCarga::Atualizar() {
    // Closed first so that the new parameter values take effect on the Open. The current record's
    // position is not saved.
    Q_ManifestoCarga.Close();
    ParametrosLista();
    Q_ManifestoCarga.Open();
    HabilitaBotoes();
}

void TF_ManifestoCarga::ParametrosLista() {
    Q_ManifestoCarga.ParamByName(QStringLiteral("CODIGO_EMPRESA")).SetAsFloat(EmpresaSelecionada());
    Q_ManifestoCarga.ParamByName(QStringLiteral("GERADAS")).SetAsString(situacaoMarcada(cbGeradas, "G"));
    Q_ManifestoCarga.ParamByName(QStringLiteral("IMPRESSOS")).SetAsString(situacaoMarcada(cbImpressos, "I"));
    Q_ManifestoCarga.ParamByName(QStringLiteral("CANCELADOS")).SetAsString(situacaoMarcada(cbCancelados, "C"));
}

// A "G" manifest can be changed, deleted, printed and cancelled; an "I" one released or cancelled;
// a "C" one only released. NO_Update and NO_Delete further block changing and deleting. On an
// empty list situacao is an empty text, which also differs from "C", so temLinha is needed in each
// condition to keep the buttons off.
void TF_ManifestoCarga::HabilitaBotoes() {
    const bool temLinha = Q_ManifestoCarga.Active() && !Q_ManifestoCarga.IsEmpty();
    const QString situacao = temLinha ? Q_ManifestoCarga.FieldByName(QStringLiteral("SITUACAO")).AsString() : QString();
    const bool gerado = situacao == QLatin1String("G");
    B_Altera->SetEnabled(temLinha && gerado && !NO_Update);
    B_Exclui->SetEnabled(temLinha && gerado && !NO_Delete);
    B_Print->SetEnabled(temLinha && gerado);
    B_Liberar->SetEnabled(temLinha && !gerado);
    B_Cancelar->SetEnabled(temLinha && situacao != QLatin1String("C"));
}

void TF_ManifestoCarga::Q_ManifestoCargaAfterScroll(db::DataSet&) { HabilitaBotoes(); }

// The editor is freed on both paths, and a failure is passed on after the release. It receives
// Q_ManifestoCarga itself, so an insert or post made on it runs this form's handlers.
void TF_ManifestoCarga::B_NovoClick(ui::TObject*) {
    auto* editor = ui::Create<TF_ManifestoCargaDetalhe>(this);
    try {
        editor->NovoRegistro(Q_ManifestoCarga);
    } catch (...) {
        editor->Free();
        throw;
    }
    editor->Free();
}

// The base handler runs first; if it raises, no editor is created.
void TF_ManifestoCarga::B_AlteraClick(ui::TObject* Sender) {
    TF_EntryGrid2::B_AlteraClick(Sender);
    auto* editor = ui::Create<TF_ManifestoCargaDetalhe>(this);
    try {
        editor->AlteraRegistro(Q_ManifestoCarga);
    } catch (...) {
        editor->Free();
        throw;
    }
    editor->Free();
}

void TF_ManifestoCarga::B_ExcluiClick(ui::TObject* Sender) {
    TF_EntryGrid2::B_ExcluiClick(Sender);
    auto* editor = ui::Create<TF_ManifestoCargaDetalhe>(this);
    try {
        editor->ExcluiRegistro(Q_ManifestoCarga);
    } catch (...) {
        editor->Free();
        throw;
    }
    editor->Free();
    // The delete may have emptied the list or moved it to a record in another state.
    HabilitaBotoes();
}

void TF_ManifestoCarga::DBGrid1DblClick(ui::TObject*) {
    // Goes through the button so that a double click obeys the same conditions: a printed or
    // cancelled manifest does not open for editing.
    if (B_Altera->Enabled()) B_Altera->Click();
}

void TF_ManifestoCarga::Q_ManifestoCargaAfterInsert(db::DataSet& DataSet) {
    // The key is drawn as soon as the record is inserted, before anything is typed, so an
    // abandoned insert leaves a gap in the ids.
    DataSet.FieldByName(QStringLiteral("ID_MANIFESTO_CARGA")).SetAsFloat(ProximaSequencia(QStringLiteral("ORBEX_PEC.SQ_MANIFESTO_CARGA")));
    // Fills only the joined bill number. The INSERT stores ID_FRETE_CTRC, which this handler does
    // not touch.
    if (frete == 1) DataSet.FieldByName(QStringLiteral("NUMERO_CTRC")).SetValue(NumeroCTRCFrete);
}

void TF_ManifestoCarga::Q_ManifestoCargaBeforePost(db::DataSet& DataSet) {
    // Only a new record gets its state, company and issuing user here; an edit keeps the stored
    // ones.
    if (DataSet.State() == db::DataSetState::Insert && !DataSet.FieldByName(QStringLiteral("ID_MANIFESTO_CARGA")).IsNull()) {
        DataSet.FieldByName(QStringLiteral("SITUACAO")).SetAsString(QStringLiteral("G"));
        DataSet.FieldByName(QStringLiteral("CODIGO_EMPRESA")).SetAsFloat(EmpresaSelecionada());
        DataSet.FieldByName(QStringLiteral("USUARIO_EMISSAO")).SetAsString(UsuarioBanco());
    }
    db::Field& observacao = DataSet.FieldByName(QStringLiteral("OBSERVACAO"));
    // The write statements apply UPPER as well; doing it here gives the record in memory the same
    // text without a reload.
    if (!observacao.IsNull()) observacao.SetAsString(observacao.AsString().toUpper());

    // The number is confirmed under the numbering lock of the save's transaction: a
    // number another workstation saved meanwhile is refused, never doubled.
    db::Field& numero = DataSet.FieldByName(QStringLiteral("NUMERO_MANIFESTO"));
    // Null, zero and negative numbers are refused before the lock is requested, and the abort
    // keeps the record from being posted.
    if (numero.IsNull() || numero.AsFloat() <= 0) {
        ui::MessageDlg(QStringLiteral("Informe o Número do Manifesto!"), ui::MsgDlgType::Information, ui::mbOK);
        db::Abort();
    }
    // The lock must come before the count: without it two workstations could both count 0 for the
    // same number and both save. It waits for another holder's transaction to end and is held
    // until its own ends, so the count and the save have to share that transaction.
    db::Query trava(db::Data_Base());
    trava.SQL = {QStringLiteral("SELECT pg_advisory_xact_lock(hashtext('ORBEX_PEC.MANIFESTO_CARGA.NUMERO_MANIFESTO'))")};
    trava.Open();
    trava.Close();
    db::Query usado(db::Data_Base());
    // The record's own id is excluded so that an edit may keep its number. If manifest 50 holds
    // number 12, saving 50 again counts 0 and passes, while manifest 51 with number 12 counts 1
    // and is refused. There is no filter on company or state, so a number used by another company
    // or by a cancelled manifest also counts.
    usado.SQL = {QStringLiteral("SELECT COUNT(1) QTDE FROM ORBEX_PEC.MANIFESTO_CARGA"),
                 QStringLiteral(" WHERE NUMERO_MANIFESTO = :NUMERO AND ID_MANIFESTO_CARGA <> :ID")};
    usado.ParamByName(QStringLiteral("NUMERO")).SetAsFloat(numero.AsFloat());
    usado.ParamByName(QStringLiteral("ID")).SetAsFloat(DataSet.FieldByName(QStringLiteral("ID_MANIFESTO_CARGA")).AsFloat());
    usado.Open();
    const bool jaUsado = usado.FieldByName(QStringLiteral("QTDE")).AsInteger() > 0;
    usado.Close();
    if (jaUsado) {
        ui::MessageDlg(QStringLiteral("O Número de Manifesto %1 já foi utilizado! Informe outro número.")
                           .arg(db::FormatFloat(QStringLiteral("0"), numero.AsFloat())),
                       ui::MsgDlgType::Information, ui::mbOK);
        db::Abort();
    }
}

// The statement given must contain the :ID_MANIFESTO_CARGA parameter, which is bound to the
// current record. It is executed directly rather than through the cached updates, so the dataset
// learns of the new state only through the Atualizar that follows, which also runs when the answer
// is no.
void TF_ManifestoCarga::mudaSituacao(const QString& pergunta, const QStringList& sql) {
    if (!Q_ManifestoCarga.Active() || Q_ManifestoCarga.IsEmpty()) return;
    if (ui::MessageDlg(pergunta, ui::MsgDlgType::Confirmation, ui::mbYesNo) == ui::mrYes) {
        db::Query q(db::Data_Base());
        q.SQL = sql;
        q.ParamByName(QStringLiteral("ID_MANIFESTO_CARGA"))
            .SetAsFloat(Q_ManifestoCarga.FieldByName(QStringLiteral("ID_MANIFESTO_CARGA")).AsFloat());
        q.ExecSQL();
    }
    Atualizar();
}

// Date and user come from the database session, not from the workstation; LOCALTIMESTAMP(0) rounds
// to whole seconds.
void TF_ManifestoCarga::B_CancelarClick(ui::TObject*) {
    mudaSituacao(QStringLiteral("Deseja Realmente Cancelar o MANIFESTO ??"),
                 {QStringLiteral("UPDATE ORBEX_PEC.MANIFESTO_CARGA"),
                  QStringLiteral("   SET SITUACAO = 'C', DATA_CANCELAMENTO = LOCALTIMESTAMP(0), USUARIO_CANCELAMENTO = UPPER(SESSION_USER)"),
                  QStringLiteral(" WHERE ID_MANIFESTO_CARGA = :ID_MANIFESTO_CARGA")});
}

// Works for printed and cancelled manifests alike and writes only SITUACAO; a cancelled one keeps
// its cancellation date and user.
void TF_ManifestoCarga::B_LiberarClick(ui::TObject*) {
    mudaSituacao(QStringLiteral("Deseja Voltar o MANIFESTO para a Situação Gerada ??"),
                 {QStringLiteral("UPDATE ORBEX_PEC.MANIFESTO_CARGA SET SITUACAO = 'G' WHERE ID_MANIFESTO_CARGA = :ID_MANIFESTO_CARGA")});
}

void TF_ManifestoCarga::B_PrintClick(ui::TObject*) {
    if (!Q_ManifestoCarga.Active() || Q_ManifestoCarga.IsEmpty()) return;
    freight::ConfiguraImpressoraManifesto(RDprint);
    // Set after the printer configuration, so this value holds whatever that call did to the
    // option.
    RDprint.OpcoesPreview.Preview = false;
    const double idManifesto = Q_ManifestoCarga.FieldByName(QStringLiteral("ID_MANIFESTO_CARGA")).AsFloat();
    const double idFrete = Q_ManifestoCarga.FieldByName(QStringLiteral("ID_FRETE_CTRC")).AsFloat();
    const QString cidade = BuscaCampo(QStringLiteral("ORBEX_FIS.EMPRESA"), QStringLiteral("CIDADE"), QStringLiteral("CODIGO_EMPRESA"), {},
                                      EmpresaSelecionada())
                               .toString();
    // The list is reopened on failure too, so that it shows the states the database holds even
    // when printing stopped partway; the error then continues to the caller.
    try {
        freight::ImprimeManifestosFrete(RDprint, db::Data_Base(), idFrete, idManifesto, cidade, DataHoraServidor().date(), false);
    } catch (...) {
        Atualizar();
        throw;
    }
    Atualizar();
}
