/*
 * Keeps the occurrence history of a payable title, from the editor for one history row to the
 * title editor's list of them. The list query belongs to the title editor, and the small editor
 * works on the same row through the owner's data source, so both show one state. Rows are cached:
 * inserts get their key and dates in the query's events, and the events that run before a post or
 * a delete hold the final checks. The title itself is saved before a history row is added or
 * removed, and is reloaded afterwards. What a type allows and asks for is read from the database
 * at each check, not remembered between them.
 */
#include "src/payables/U_Titulo_Pagar_Detalhe_Ocorrencia.h"

#include "platform/data/Database.h"
#include "platform/data/Errors.h"
#include "platform/data/Query.h"
#include "platform/ui/Dialogs.h"

#include "src/forms/BaseForms.h"
#include "src/forms/C_PesquisaGlobal5.h"
#include "src/frame/U_ORBEX.h"
#include "src/payables/U_Titulo_Pagar.h"
#include "src/payables/U_Titulo_Pagar_Detalhe.h"
#include "src/payables/U_Titulo_Pagar_Ocorrencia.h"

// The title editor's handlers reach the editor through this pointer. The constructor sets it and
// the destructor clears it.
TF_Titulo_Pagar_Detalhe_Ocorrencia* F_Titulo_Pagar_Detalhe_Ocorrencia = nullptr;

namespace {

const QString kMascaraData = QStringLiteral("!99/99/0000;0;");

QString Aspas(const QString& texto) { return QLatin1Char('"') + texto + QLatin1Char('"'); }

// Wording shared by the type field's exit and the check before post. The delete handler builds its
// own text, which doesn't quote the description.
QString RecusaTipo(const QString& descricao) {
    return QStringLiteral("Operação não permitida! Usuário: ") + Aspas(UsuarioBanco()) +
           QStringLiteral(", não tem permissão na oocorrencia a pagar: ") + Aspas(descricao) + QStringLiteral(".  Por favor, verifique!");
}

// Picks between two ways of saving: which routine saves the title before a child row, and whether
// a deleted row leaves only the list or goes through the editor. Without the title list form the
// answer is false.
bool GoodsReturn() { return F_Titulo_Pagar != nullptr && F_Titulo_Pagar->utiliza_devolucao == 1; }

}  // namespace

// Reads one occurrence type together with the session user's permission for it. A null, blank,
// non-numeric or unknown code gives back the default-constructed result, so a caller must look at
// existe to tell an unknown type from a known one.
TipoOcorrenciaPagar LeTipoOcorrenciaPagar(const QVariant& idOcorrenciaPagar) {
    TipoOcorrenciaPagar tipo;
    if (idOcorrenciaPagar.isNull() || idOcorrenciaPagar.toString().trimmed().isEmpty()) return tipo;
    db::Query q(db::Data_Base());
    q.SQL = {
        QStringLiteral("SELECT /*PRG #4044*/ O.DESCRICAO, O.COMPLEMENTO, O.TIPO_COMPLEMENTO, O.CAMPO_MODIFICACAO, O.ATUALIZA_TITULO,"),
        QStringLiteral("       ORBEX_FIN.PKG_OCORRENCIA_PAGAR__PERMISSAO_USUARIO(O.ID_OCORRENCIA_PAGAR) PERMISSAO"),
        QStringLiteral("  FROM ORBEX_FIN.OCORRENCIA_PAGAR O"),
        QStringLiteral(" WHERE O.ID_OCORRENCIA_PAGAR = :ID_OCORRENCIA_PAGAR"),
    };
    bool numero = false;
    // The whole trimmed text must be a number: " 12 " is looked up as 12, while "12a" returns
    // before the query is opened.
    const qlonglong id = idOcorrenciaPagar.toString().trimmed().toLongLong(&numero);
    if (!numero) return tipo;
    q.ParamByName(QStringLiteral("ID_OCORRENCIA_PAGAR")).SetAsFloat(static_cast<double>(id));
    q.Open();
    if (q.IsEmpty()) return tipo;
    tipo.existe = true;
    tipo.descricao = q.FieldByName(QStringLiteral("DESCRICAO")).AsString();
    tipo.complemento = q.FieldByName(QStringLiteral("COMPLEMENTO")).AsInteger();
    tipo.tipoComplemento = q.FieldByName(QStringLiteral("TIPO_COMPLEMENTO")).AsString();
    tipo.campoModificacao = q.FieldByName(QStringLiteral("CAMPO_MODIFICACAO")).AsString();
    tipo.atualizaTitulo = q.FieldByName(QStringLiteral("ATUALIZA_TITULO")).AsInteger();
    // Just the value 1 from the database routine grants permission; another number counts as a
    // refusal.
    tipo.permitido = q.FieldByName(QStringLiteral("PERMISSAO")).AsInteger() == 1;
    return tipo;
}

// ---- The occurrence editor -----------------------------------------------------

TF_Titulo_Pagar_Detalhe_Ocorrencia::TF_Titulo_Pagar_Detalhe_Ocorrencia(TF_Titulo_Pagar_Detalhe* owner)
    : TF_DetailGrid2(owner, QStringLiteral("F_Titulo_Pagar_Detalhe_Ocorrencia")), detalhe_(owner) {
    // Set during construction because CriaOcorrencias creates the editor without keeping the
    // result; the add and delete handlers find it only here.
    F_Titulo_Pagar_Detalhe_Ocorrencia = this;
    SetCaption(QStringLiteral("Detalhes Ocorrências"));
    SetClientSize(470, 300);
    // The controls are bound to the title editor's history source, so owner must not be null and
    // must outlive this editor. What is typed here changes the very row the grid shows.
    db::DataSource* linha = &owner->DS_HistoricoOcorrencia;
    auto rotulo = [this](const QString& nome, const QString& caption, int top) {
        auto* label = new ui::TLabel(this, nome);
        label->SetBounds(12, top, 0, 13);
        label->SetCaption(caption);
        return label;
    };
    Label1 = rotulo(QStringLiteral("Label1"), QStringLiteral("Data"), 48);
    AdrockDBDateTimeEdit1 = new ui::TDBDateEdit(this, QStringLiteral("AdrockDBDateTimeEdit1"));
    AdrockDBDateTimeEdit1->SetBounds(12, 64, 100, 21);
    AdrockDBDateTimeEdit1->SetDataSource(linha);
    AdrockDBDateTimeEdit1->SetDataField(QStringLiteral("DATA"));
    Label2 = rotulo(QStringLiteral("Label2"), QStringLiteral("Ocorrência"), 92);
    DBEdit1 = new ui::TDBEdit(this, QStringLiteral("DBEdit1"));
    DBEdit1->SetBounds(12, 108, 70, 21);
    DBEdit1->SetDataSource(linha);
    DBEdit1->SetDataField(QStringLiteral("ID_OCORRENCIA_PAGAR"));
    b_ocorrencia = new ui::TSpeedButton(this, QStringLiteral("b_ocorrencia"));
    b_ocorrencia->SetBounds(84, 107, 23, 22);
    b_ocorrencia->SetCaption(QStringLiteral("..."));
    b_ocorrencia->SetHint(QStringLiteral("Pesquisa (F3)"));
    DBText3 = new ui::TDBText(this, QStringLiteral("DBText3"));
    DBText3->SetBounds(112, 111, 340, 17);
    DBText3->SetDataSource(linha);
    DBText3->SetDataField(QStringLiteral("DESCRICAO_OCORRENCIA"));
    Label3 = rotulo(QStringLiteral("Label3"), QStringLiteral("Complemento"), 136);
    // Not bound to a field, unlike its neighbours: its mask and state change with the occurrence
    // type, and AdrockMaskEdit1Change carries the text into COMPLEMENTO.
    AdrockMaskEdit1 = new ui::TMaskEdit(this, QStringLiteral("AdrockMaskEdit1"));
    AdrockMaskEdit1->SetBounds(12, 152, 200, 21);
    AdrockMaskEdit1->SetMaxLength(100);
    Label4 = rotulo(QStringLiteral("Label4"), QStringLiteral("Observação"), 180);
    DBMemo1 = new ui::TDBMemo(this, QStringLiteral("DBMemo1"));
    DBMemo1->SetBounds(12, 196, 446, 92);
    DBMemo1->SetDataSource(linha);
    DBMemo1->SetDataField(QStringLiteral("OBSERVACAO"));
    DBMemo1->SetMaxLength(1024);

    FirstTabField = AdrockDBDateTimeEdit1;
    b_ocorrencia->OnClick = [this](ui::TObject* s) { b_ocorrenciaClick(s); };
    DBEdit1->OnKeyDown = [this](ui::TObject* s, int& k, ui::TShiftState sh) { DBEdit1KeyDown(s, k, sh); };
    // Leaving the code field is what applies the type's rules to the complement; the search button
    // calls the same handler itself.
    DBEdit1->OnExit = [this](ui::TObject* s) { DBEdit1Exit(s); };
    AdrockMaskEdit1->OnChange = [this](ui::TObject* s) { AdrockMaskEdit1Change(s); };
}

TF_Titulo_Pagar_Detalhe_Ocorrencia::~TF_Titulo_Pagar_Detalhe_Ocorrencia() {
    // Cleared only while it still points here, so destroying an older editor doesn't drop a newer
    // one that has taken the pointer.
    if (F_Titulo_Pagar_Detalhe_Ocorrencia == this) F_Titulo_Pagar_Detalhe_Ocorrencia = nullptr;
}

void TF_Titulo_Pagar_Detalhe_Ocorrencia::FormShow(ui::TObject* Sender) {
    FirstTabField = AdrockDBDateTimeEdit1;
    TF_DetailGrid2::FormShow(Sender);
    // The date isn't for typing: the insert event fills it from the server's clock.
    AdrockDBDateTimeEdit1->SetEnabled(false);
    // The one editor instance is shown again and again, so the mask, text, colour and disabled
    // state left by the previous type are undone before a new one is chosen.
    AdrockMaskEdit1->SetEditMask({});
    AdrockMaskEdit1->Clear();
    AdrockMaskEdit1->SetEnabled(true);
    AdrockMaskEdit1->SetColor(ui::clWindow);
}

void TF_Titulo_Pagar_Detalhe_Ocorrencia::B_NovoClick(ui::TObject* Sender) {
    if (DBEdit1->CanFocus()) DBEdit1->SetFocus();
    TF_DetailGrid2::B_NovoClick(Sender);
}

// Offers just the types the session user may use, so the refusal in DBEdit1Exit concerns codes
// typed by hand.
void TF_Titulo_Pagar_Detalhe_Ocorrencia::b_ocorrenciaClick(ui::TObject*) {
    // The session's own login is the routine's, never typed: the statement is fixed.
    const QVariant codigo = F_PesquisaGlobal5->Open(
        QStringLiteral("SELECT /*PRG #4044*/ DESCRICAO \"Descrição\", ID_OCORRENCIA_PAGAR \"Código\""
                       "  FROM ORBEX_FIN.OCORRENCIA_PAGAR"
                       " WHERE ORBEX_FIN.PKG_OCORRENCIA_PAGAR__PERMISSAO_USUARIO(ID_OCORRENCIA_PAGAR) = 1"),
        2, 1, 1, pgWordSearch);
    // Nothing chosen: the row keeps its code and its state.
    if (codigo.isNull()) return;
    db::Query& linha = *MainTable;
    if (!forms::EmEdicao(linha)) linha.Edit();
    linha.FieldByName(QStringLiteral("ID_OCORRENCIA_PAGAR")).SetValue(codigo);
    // Setting the field from code isn't leaving the control, so the exit handler is called
    // directly to load the description and set up the complement.
    DBEdit1Exit(DBEdit1);
}

void TF_Titulo_Pagar_Detalhe_Ocorrencia::DBEdit1KeyDown(ui::TObject* Sender, int& Key, ui::TShiftState) {
    if (Key == ui::VK_F3 && b_ocorrencia->Enabled()) b_ocorrenciaClick(Sender);
}

// Applies the chosen type to the row and the complement field. A type the user may not use stops
// here with focus back on the code, before the description is replaced. An unknown code leaves the
// complement as it was and empties the description.
void TF_Titulo_Pagar_Detalhe_Ocorrencia::DBEdit1Exit(ui::TObject*) {
    db::Query& linha = *MainTable;
    const TipoOcorrenciaPagar tipo = LeTipoOcorrenciaPagar(linha.FieldByName(QStringLiteral("ID_OCORRENCIA_PAGAR")).Value());
    if (tipo.existe) {
        // A date mask from the previously chosen type would otherwise stay on and distort the text
        // of the new one.
        AdrockMaskEdit1->SetEditMask({});
        if (!tipo.permitido) {
            ui::MessageDlg(RecusaTipo(tipo.descricao), ui::MsgDlgType::Error, ui::mbOK);
            if (DBEdit1->CanFocus()) DBEdit1->SetFocus();
            // There is no return after it: the lines below rely on Abort leaving the handler.
            db::Abort();
        }
        // A type that takes no complement still gets ".", because the check before post refuses an
        // empty COMPLEMENTO. The field is locked so the placeholder can't be typed over.
        if (tipo.complemento != 1) {
            linha.FieldByName(QStringLiteral("COMPLEMENTO")).SetAsString(QStringLiteral("."));
            AdrockMaskEdit1->SetEnabled(false);
            AdrockMaskEdit1->SetColor(ui::clMenu);
        } else {
            AdrockMaskEdit1->SetEnabled(true);
            AdrockMaskEdit1->SetColor(ui::clWindow);
            // The parent title's current record, the source of the values proposed below.
            const db::Query& titulo = *detalhe_->MainTable;
            if (tipo.tipoComplemento == QLatin1String("D")) {
                AdrockMaskEdit1->SetEditMask(kMascaraData);
            } else if (tipo.tipoComplemento == QLatin1String("C")) {
                AdrockMaskEdit1->SetEditMask({});
                // For text complements the modification field decides the starting value: "U"
                // proposes the title's number and "R" its number at the bank, both open to change,
                // while "G" fixes "." and locks the field. With another value the text stays as it
                // is. A title numbered 1234 therefore starts a "U" occurrence with 1234.
                if (tipo.campoModificacao == QLatin1String("U")) {
                    AdrockMaskEdit1->SetText(titulo.FieldByName(QStringLiteral("NUMERO_TITULO")).AsString());
                } else if (tipo.campoModificacao == QLatin1String("R")) {
                    AdrockMaskEdit1->SetText(titulo.FieldByName(QStringLiteral("NUMERO_TITULO_BANCO")).AsString());
                } else if (tipo.campoModificacao == QLatin1String("G")) {
                    AdrockMaskEdit1->SetText(QStringLiteral("."));
                    AdrockMaskEdit1->SetEnabled(false);
                    AdrockMaskEdit1->SetColor(ui::clBtnFace);
                }
            } else if (tipo.tipoComplemento == QLatin1String("V")) {
                // Type "V" asks for nothing from the user, though its complement flag is 1; the
                // placeholder goes straight into the row so that it can be posted.
                linha.FieldByName(QStringLiteral("COMPLEMENTO")).SetAsString(QStringLiteral("."));
                AdrockMaskEdit1->SetEnabled(false);
            }
        }
    }
    // The field can be left without a change, with the row still in browse, and the assignment
    // below needs an edit state. DESCRICAO_OCORRENCIA comes from the join and is in none of the
    // update statements, so it serves the display only.
    if (!forms::EmEdicao(linha)) linha.Edit();
    linha.FieldByName(QStringLiteral("DESCRICAO_OCORRENCIA")).SetAsString(tipo.descricao);
}

void TF_Titulo_Pagar_Detalhe_Ocorrencia::AdrockMaskEdit1Change(ui::TObject*) {
    // The mask edit can change before a query is attached or while no row is being edited, as when
    // FormShow clears it; such changes must not reach the table.
    if (MainTable == nullptr || !forms::EmEdicao(*MainTable)) return;
    MainTable->FieldByName(QStringLiteral("COMPLEMENTO")).SetAsString(AdrockMaskEdit1->Text());
}

// ---- The title editor's occurrence list ---------------------------------------

void TF_Titulo_Pagar_Detalhe::CriaOcorrencias() {
    Q_HistoricoOcorrencia.Name = QStringLiteral("Q_HistoricoOcorrencia");
    // The left join keeps occurrences with no logistics record, whose ID_OCORRENCIA_LOGISTICA is
    // then null. The observation is read twice: in full for editing, and cut to 250 characters for
    // the grid and the reading window.
    Q_HistoricoOcorrencia.SQL = {
        QStringLiteral("SELECT /*PRG #4044*/ H.ID_HISTORICO_OCORRENCIA, H.ID_OCORRENCIA_PAGAR, H.SEQUENCIAL_TITULO_PAGAR, H.DATA,"),
        QStringLiteral("       H.USUARIO, H.COMPLEMENTO, H.OBSERVACAO, H.DATA_CRIACAO, H.SEQUENCIAL_NOTA_ENTRADA, H.ORIGEM,"),
        QStringLiteral("       O.DESCRICAO DESCRICAO_OCORRENCIA, O.CAMPO_MODIFICACAO, SUBSTR(H.OBSERVACAO, 1, 250) OBSERVACAO_MOSTRAR,"),
        QStringLiteral("       L.ID_OCORRENCIA_LOGISTICA"),
        QStringLiteral("  FROM ORBEX_FIN.HISTORICO_OCORRENCIA H"),
        QStringLiteral("  JOIN ORBEX_FIN.OCORRENCIA_PAGAR O ON O.ID_OCORRENCIA_PAGAR = H.ID_OCORRENCIA_PAGAR"),
        QStringLiteral("  LEFT JOIN ORBEX_FIN.OCORRENCIA_LOGISTICA L ON L.ID_HISTORICO_OCORRENCIA = H.ID_HISTORICO_OCORRENCIA"),
        QStringLiteral(" WHERE H.SEQUENCIAL_TITULO_PAGAR = :SEQUENCIAL_TITULO_PAGAR"),
        QStringLiteral(" ORDER BY H.DATA_CRIACAO, H.SEQUENCIAL_TITULO_PAGAR, H.ID_HISTORICO_OCORRENCIA"),
    };
    // Posted rows and deletions wait in memory until the updates are applied, which is what lets a
    // removal travel with the title's next save. The statements of the update object then write
    // them, as the joined select can't be updated by itself.
    Q_HistoricoOcorrencia.CachedUpdates = true;
    Q_HistoricoOcorrencia.UpdateObject = &Upd_HistoricoOcorrencia;
    // Holds columns of the history table alone. SEQUENCIAL_NOTA_ENTRADA and ORIGEM are read by the
    // list but not written from here.
    Upd_HistoricoOcorrencia.InsertSQL = {
        QStringLiteral("INSERT /*PRG #4044*/ INTO ORBEX_FIN.HISTORICO_OCORRENCIA"),
        QStringLiteral("  (ID_HISTORICO_OCORRENCIA, ID_OCORRENCIA_PAGAR, SEQUENCIAL_TITULO_PAGAR, DATA, USUARIO, COMPLEMENTO,"),
        QStringLiteral("   OBSERVACAO, DATA_CRIACAO)"),
        QStringLiteral("VALUES (:ID_HISTORICO_OCORRENCIA, :ID_OCORRENCIA_PAGAR, :SEQUENCIAL_TITULO_PAGAR, :DATA, :USUARIO, :COMPLEMENTO,"),
        QStringLiteral("   :OBSERVACAO, :DATA_CRIACAO)"),
    };
    // DATA_CRIACAO is left out on purpose of the update: the deletion order depends on it, so
    // editing a row must not move it. The OLD_ parameter finds the record by the key it had when
    // read.
    Upd_HistoricoOcorrencia.ModifySQL = {
        QStringLiteral("UPDATE /*PRG #4044*/ ORBEX_FIN.HISTORICO_OCORRENCIA"),
        QStringLiteral("   SET ID_OCORRENCIA_PAGAR = :ID_OCORRENCIA_PAGAR, SEQUENCIAL_TITULO_PAGAR = :SEQUENCIAL_TITULO_PAGAR,"),
        QStringLiteral("       DATA = :DATA, USUARIO = :USUARIO, COMPLEMENTO = :COMPLEMENTO, OBSERVACAO = :OBSERVACAO"),
        QStringLiteral(" WHERE ID_HISTORICO_OCORRENCIA = :OLD_ID_HISTORICO_OCORRENCIA"),
    };
    Upd_HistoricoOcorrencia.DeleteSQL = {
        QStringLiteral("DELETE /*PRG #4044*/ FROM ORBEX_FIN.HISTORICO_OCORRENCIA WHERE ID_HISTORICO_OCORRENCIA = :OLD_ID_HISTORICO_OCORRENCIA"),
    };
    Q_HistoricoOcorrencia.AfterInsert = [this](db::DataSet& d) { Q_HistoricoOcorrenciaAfterInsert(d); };
    Q_HistoricoOcorrencia.BeforePost = [this](db::DataSet& d) { Q_HistoricoOcorrenciaBeforePost(d); };
    Q_HistoricoOcorrencia.AfterPost = [this](db::DataSet& d) { Q_HistoricoOcorrenciaAfterPost(d); };
    Q_HistoricoOcorrencia.BeforeDelete = [this](db::DataSet& d) { Q_HistoricoOcorrenciaBeforeDelete(d); };

    DBGridOcorrencia = new ui::TDBGrid(TabSheet5->ClientWidget(), QStringLiteral("DBGridOcorrencia"));
    DBGridOcorrencia->SetBounds(8, 30, 740, 300);
    // Cells can't be edited in place; rows are added through the editor and its type rules.
    DBGridOcorrencia->SetReadOnly(true);
    DBGridOcorrencia->SetDataSource(&DS_HistoricoOcorrencia);
    DBGridOcorrencia->AddColumn(QStringLiteral("ID_HISTORICO_OCORRENCIA"), QStringLiteral("Id"), 50);
    DBGridOcorrencia->AddColumn(QStringLiteral("DATA"), QStringLiteral("Data"), 75);
    DBGridOcorrencia->AddColumn(QStringLiteral("USUARIO"), QStringLiteral("Usuário"), 90);
    DBGridOcorrencia->AddColumn(QStringLiteral("ID_OCORRENCIA_PAGAR"), QStringLiteral("Ocorrência"), 65);
    DBGridOcorrencia->AddColumn(QStringLiteral("DESCRICAO_OCORRENCIA"), QStringLiteral("Descrição"), 160);
    DBGridOcorrencia->AddColumn(QStringLiteral("COMPLEMENTO"), QStringLiteral("Complemento"), 100);
    DBGridOcorrencia->AddColumn(QStringLiteral("OBSERVACAO_MOSTRAR"), QStringLiteral("Observação"), 190);
    DBGridOcorrencia->OnCellClick = [this](ui::TObject* s) { DBGrid4CellClick(s); };
    PopupMenuOcorrencia = new ui::TPopupMenu(this, QStringLiteral("PopupMenuOcorrencia"));
    Adiciona2 = forms::CriaItemMenu(PopupMenuOcorrencia, QStringLiteral("Adiciona2"), QStringLiteral("Adiciona"), 0, {});
    Exclui2 = forms::CriaItemMenu(PopupMenuOcorrencia, QStringLiteral("Exclui2"), QStringLiteral("Exclui"), 0, {});
    // The menu items go through the buttons, so a disabled button blocks the menu as well and
    // there is one handler for each action.
    Adiciona2->OnClick = [this](ui::TObject*) {
        if (b_add_ocorrencia->Enabled()) b_add_ocorrencia->Click();
    };
    Exclui2->OnClick = [this](ui::TObject*) {
        if (b_del_ocorrencia->Enabled()) b_del_ocorrencia->Click();
    };
    DBGridOcorrencia->SetPopupMenu(PopupMenuOcorrencia);

    b_add_ocorrencia->OnClick = [this](ui::TObject* s) { b_add_ocorrenciaClick(s); };
    b_del_ocorrencia->OnClick = [this](ui::TObject* s) { b_del_ocorrenciaClick(s); };
    // The rows are read when the tab is shown, not when the title opens, so other code must check
    // Active before using the list.
    TabSheet5->OnShow = [this](ui::TObject*) { AbreOcorrencias(); };
    // Created last, since its constructor binds to this editor's history source. The result is
    // reached through the global pointer.
    ui::Create<TF_Titulo_Pagar_Detalhe_Ocorrencia>(this);
}

// Re-reads the list for the current title. The query is closed first so that the new key takes
// effect; a title whose key is still null matches no rows.
void TF_Titulo_Pagar_Detalhe::AbreOcorrencias() {
    Q_HistoricoOcorrencia.Close();
    Q_HistoricoOcorrencia.ParamByName(QStringLiteral("SEQUENCIAL_TITULO_PAGAR"))
        .SetValue(Titulo().FieldByName(QStringLiteral("SEQUENCIAL_TITULO_PAGAR")).Value());
    Q_HistoricoOcorrencia.Open();
}

// Saves the title so that a history row has a stored parent to refer to. A title being inserted is
// always saved; one being edited is saved only while DATA_BAIXA is null. In browse, or in edit
// with DATA_BAIXA filled, it returns and leaves the title as it is.
void TF_Titulo_Pagar_Detalhe::GravaTituloAntesDoFilho() {
    db::Query& t = Titulo();
    const bool inserindo = t.State() == db::DataSetState::Insert;
    const bool aberto = t.FieldByName(QStringLiteral("DATA_BAIXA")).IsNull();
    if (!inserindo && !(t.State() == db::DataSetState::Edit && aberto)) return;
    if (GoodsReturn()) {
        Gravar(t);
    } else {
        Grava();
    }
    // Saving can end the edit state, so it is restored and the user can go on with the title.
    if (!Editando()) t.Edit();
}

// The order matters: the title is stored first, then the row is entered, then the title is
// reloaded, because some types change title data. The list is read again last, so it shows what
// the database holds.
void TF_Titulo_Pagar_Detalhe::b_add_ocorrenciaClick(ui::TObject*) {
    GravaTituloAntesDoFilho();
    if (!Q_HistoricoOcorrencia.Active()) AbreOcorrencias();
    F_Titulo_Pagar_Detalhe_Ocorrencia->NovoRegistro(Q_HistoricoOcorrencia);
    RecarregaTitulo();
    if (!Editando()) Titulo().Edit();
    AbreOcorrencias();
}

// Checks from the general to the particular: the user's right to delete occurrences, the right to
// this type, then, after the title is saved, the link to logistics. Each refusal ends in Abort, so
// nothing after it runs.
void TF_Titulo_Pagar_Detalhe::b_del_ocorrenciaClick(ui::TObject*) {
    if (!Q_HistoricoOcorrencia.Active() || Q_HistoricoOcorrencia.IsEmpty()) return;
    db::Query funcionario(db::Data_Base());
    funcionario.SQL = {
        QStringLiteral("SELECT /*PRG #4044*/ PERMITE_EXCLUIR_OCORRENCIA FROM ORBEX_RH.FUNCIONARIO"),
        QStringLiteral(" WHERE UPPER(TRIM(USERNAME)) = UPPER(TRIM(:USUARIO))"),
    };
    funcionario.ParamByName(QStringLiteral("USUARIO")).SetAsString(UsuarioBanco());
    funcionario.Open();
    // A login with no employee record is refused just like one whose flag is 0. The names are
    // compared without regard to case or outer spaces.
    if (funcionario.IsEmpty() || funcionario.FieldByName(QStringLiteral("PERMITE_EXCLUIR_OCORRENCIA")).AsInteger() == 0) {
        ui::MessageDlg(QStringLiteral("Usuário não possui permissão para excluir a Ocorrência !"), ui::MsgDlgType::Information, ui::mbOK);
        db::Abort();
    }
    db::Query& linha = Q_HistoricoOcorrencia;
    // The type's permission is asked of the database now, as it may have changed since the row was
    // entered.
    if (!LeTipoOcorrenciaPagar(linha.FieldByName(QStringLiteral("ID_OCORRENCIA_PAGAR")).Value()).permitido) {
        ui::MessageDlg(QStringLiteral("Operação não permitida! Usuário: ") + Aspas(UsuarioBanco()) +
                           QStringLiteral(", não tem permissão na Ocorrência à pagar.  Por favor, verifique!"),
                       ui::MsgDlgType::Error, ui::mbOK);
        db::Abort();
    }
    // The title is saved first; the list stays on the row the user chose.
    const QVariant escolhida = linha.FieldByName(QStringLiteral("ID_HISTORICO_OCORRENCIA")).Value();
    GravaTituloAntesDoFilho();
    // Saving the title may close the list, and the row can only be located in an open one.
    if (!linha.Active()) AbreOcorrencias();
    linha.Locate(QStringLiteral("ID_HISTORICO_OCORRENCIA"), escolhida);
    // A row without a logistics link has null here, which reads as 0 and passes. A linked one, say
    // 57, is refused with that number in the message.
    const int logistica = linha.FieldByName(QStringLiteral("ID_OCORRENCIA_LOGISTICA")).AsInteger();
    if (logistica > 0) {
        ui::MessageDlg(QStringLiteral("Operação não permitida! A Ocorrência pertence a Ocorrência de Logística (") +
                           QString::number(logistica) +
                           QStringLiteral("). Por favor, efetue a exclusão pela tela de Ocorrência de Logística."),
                       ui::MsgDlgType::Information, ui::mbOK);
        db::Abort();
    }
    if (GoodsReturn()) {
        // Removed from the list only; the removal reaches the database with the
        // title's next save (Gravar).
        linha.Delete();
    } else {
        // The other way of saving hands the removal to the editor's own delete routine.
        F_Titulo_Pagar_Detalhe_Ocorrencia->ExcluiRegistro(linha);
    }
    // Unlike after an insert, the list isn't read again here: a removal still pending isn't in the
    // database yet, and a fresh read would bring the row back.
    RecarregaTitulo();
    if (!Editando()) Titulo().Edit();
}

// Fills what the user doesn't enter. The key is drawn from the sequence at insert rather than at
// save, so the row can be told apart while it is still only cached.
void TF_Titulo_Pagar_Detalhe::Q_HistoricoOcorrenciaAfterInsert(db::DataSet&) {
    db::Query& linha = Q_HistoricoOcorrencia;
    // One reading of the server's clock serves both fields, so DATA and DATA_CRIACAO can't fall on
    // different days around midnight, and the workstation's clock has no part in the deletion
    // order.
    const QDateTime agora = DataHoraServidor();
    linha.FieldByName(QStringLiteral("ID_HISTORICO_OCORRENCIA")).SetAsFloat(ProximaSequencia(QStringLiteral("orbex_fin.sq_historico_ocorrencia")));
    linha.FieldByName(QStringLiteral("SEQUENCIAL_TITULO_PAGAR")).SetValue(Titulo().FieldByName(QStringLiteral("SEQUENCIAL_TITULO_PAGAR")).Value());
    linha.FieldByName(QStringLiteral("USUARIO")).SetAsString(UsuarioBanco());
    linha.FieldByName(QStringLiteral("DATA")).SetAsDate(agora.date());
    linha.FieldByName(QStringLiteral("DATA_CRIACAO")).SetAsDateTime(agora);
}

// Records the title's audit text after each posted occurrence. The event covers inserts and edits,
// not deletions, and without the title list form nothing is recorded.
void TF_Titulo_Pagar_Detalhe::Q_HistoricoOcorrenciaAfterPost(db::DataSet&) {
    if (F_Titulo_Pagar == nullptr) return;
    F_Titulo_Pagar->Log_Orbex = F_Titulo_Pagar->TextoAuditoria(Titulo().FieldByName(QStringLiteral("SEQUENCIAL_TITULO_PAGAR")).Value(), false);
    F_Titulo_Pagar->Registra_Log_Orbex(F_Titulo_Pagar->Log_Orbex, QStringLiteral("Ocorrência"), QStringLiteral("F_Titulo_Pagar_Detalhe"));
}

// Last check before a row enters the cache. It repeats the permission test of DBEdit1Exit because
// a row can be posted without the code field being left.
void TF_Titulo_Pagar_Detalhe::Q_HistoricoOcorrenciaBeforePost(db::DataSet&) {
    db::Query& linha = Q_HistoricoOcorrencia;
    // The post belongs to the title editor's query, so the occurrence editor may be absent or
    // unable to take focus.
    auto focaTipo = [] {
        if (F_Titulo_Pagar_Detalhe_Ocorrencia != nullptr && F_Titulo_Pagar_Detalhe_Ocorrencia->DBEdit1->CanFocus())
            F_Titulo_Pagar_Detalhe_Ocorrencia->DBEdit1->SetFocus();
    };
    const TipoOcorrenciaPagar tipo = LeTipoOcorrenciaPagar(linha.FieldByName(QStringLiteral("ID_OCORRENCIA_PAGAR")).Value());
    if (!tipo.permitido) {
        ui::MessageDlg(RecusaTipo(tipo.descricao), ui::MsgDlgType::Error, ui::mbOK);
        focaTipo();
        db::Abort();
    }
    // The "." placeholder passes this test, so types that ask for no complement can be posted.
    if (linha.FieldByName(QStringLiteral("COMPLEMENTO")).AsString().isEmpty()) {
        ui::MessageDlg(QStringLiteral("Por Favor informe o Complemento!"), ui::MsgDlgType::Warning, ui::mbOK);
        focaTipo();
        db::Abort();
    }
}

// Guards two kinds of row: those generated by the due-date rule, which can't be deleted here, and
// those that update the title, which must go in reverse order of creation.
void TF_Titulo_Pagar_Detalhe::Q_HistoricoOcorrenciaBeforeDelete(db::DataSet&) {
    db::Query& linha = Q_HistoricoOcorrencia;
    // All three marks are needed together: an incoming-invoice key, origin "A" and an observation
    // starting with "(CVF)". A row with only one or two of them goes on to the next check.
    if (!linha.FieldByName(QStringLiteral("SEQUENCIAL_NOTA_ENTRADA")).IsNull() &&
        linha.FieldByName(QStringLiteral("ORIGEM")).AsString() == QLatin1String("A") &&
        linha.FieldByName(QStringLiteral("OBSERVACAO")).AsString().startsWith(QLatin1String("(CVF)"))) {
        ui::MessageDlg(QStringLiteral("Operação não Permitida. A Ocorrência foi gerada automaticamente conforme Regra de Vencimento "
                                      "em dias Fixo. Por favor verifique."),
                       ui::MsgDlgType::Error, ui::mbOK);
        db::Abort();
    }
    // Types that don't update the title may be deleted in any order, so the search for the newest
    // one is skipped.
    if (LeTipoOcorrenciaPagar(linha.FieldByName(QStringLiteral("ID_OCORRENCIA_PAGAR")).Value()).atualizaTitulo != 1) return;
    // The newest title-updating occurrence by creation time; two created in the same
    // second are told apart by their key, which the sequence hands out in order.
    db::Query ultima(db::Data_Base());
    // With rows 10, 11 and 12 created in that order, and 10 and 12 updating the title, 10 is
    // refused while 12 exists, but 11 is free. The query reads the database, so a removal still
    // pending in the list counts as present until the title is saved.
    ultima.SQL = {
        QStringLiteral("SELECT /*PRG #4044*/ H.ID_HISTORICO_OCORRENCIA"),
        QStringLiteral("  FROM ORBEX_FIN.HISTORICO_OCORRENCIA H"),
        QStringLiteral("  JOIN ORBEX_FIN.OCORRENCIA_PAGAR O ON O.ID_OCORRENCIA_PAGAR = H.ID_OCORRENCIA_PAGAR"),
        QStringLiteral(" WHERE H.SEQUENCIAL_TITULO_PAGAR = :SEQUENCIAL_TITULO_PAGAR AND O.ATUALIZA_TITULO = 1"),
        QStringLiteral(" ORDER BY H.DATA_CRIACAO DESC, H.ID_HISTORICO_OCORRENCIA DESC"),
        QStringLiteral(" FETCH FIRST 1 ROWS ONLY"),
    };
    ultima.ParamByName(QStringLiteral("SEQUENCIAL_TITULO_PAGAR")).SetValue(linha.FieldByName(QStringLiteral("SEQUENCIAL_TITULO_PAGAR")).Value());
    ultima.Open();
    // No result means no title-updating occurrence is stored for this title, as with a row not yet
    // written, and the deletion goes ahead.
    if (!ultima.IsEmpty() && ultima.FieldByName(QStringLiteral("ID_HISTORICO_OCORRENCIA")).AsFloat() !=
                                 linha.FieldByName(QStringLiteral("ID_HISTORICO_OCORRENCIA")).AsFloat()) {
        ui::MessageDlg(QStringLiteral("Exclusão Não Permitida! As instruções que estão configuradas para atualizar dados do titulo "
                                      "devem ser excluídas de acordo com a ordem de criação das mesmas, a última criada deverá ser "
                                      "a primeira a ser excluída."),
                       ui::MsgDlgType::Error, ui::mbOK);
        db::Abort();
    }
}

void TF_Titulo_Pagar_Detalhe::DBGrid4CellClick(ui::TObject*) {
    const ui::TColumn* coluna = DBGridOcorrencia->SelectedColumn();
    // Only a click on the description opens the text; the other columns just select the row.
    if (coluna == nullptr || coluna->FieldName() != QLatin1String("DESCRICAO_OCORRENCIA")) return;
    if (!Q_HistoricoOcorrencia.Active() || Q_HistoricoOcorrencia.IsEmpty() ||
        Q_HistoricoOcorrencia.FieldByName(QStringLiteral("OBSERVACAO_MOSTRAR")).AsString().isEmpty())
        return;
    MostraObservacaoOcorrencia();
    // Asked for only from browse, so a row already being inserted or edited keeps its state.
    if (Q_HistoricoOcorrencia.State() == db::DataSetState::Browse) Q_HistoricoOcorrencia.Edit();
}

// Shows the shortened observation, so a text longer than 250 characters appears cut, although the
// editor accepts up to 1024.
void TF_Titulo_Pagar_Detalhe::MostraObservacaoOcorrencia() {
    if (!Q_HistoricoOcorrencia.Active() || Q_HistoricoOcorrencia.IsEmpty()) return;
    auto* janela = ui::Create<TF_Titulo_Pagar_Ocorrencia>(this);
    // The window is created for each reading and freed in the second step, after the modal display
    // has ended.
    forms::ExecutaEDepois(
        [&] {
            janela->mObservacao->AddLine(Q_HistoricoOcorrencia.FieldByName(QStringLiteral("OBSERVACAO_MOSTRAR")).AsString());
            janela->ShowModal();
        },
        [&] { janela->Free(); });
}
