// The user's print preferences of the console: whether the e-doc manager prints on one
// of the printers it knows, and which. The row is in edit from the console's show to
// its close; the check box and the combo are the live state the print requests read.

#include "src/edoc/U_eDoc.h"

#include "platform/data/Database.h"
#include "src/frame/U_ORBEX.h"

namespace {

// The employee entity of the session's user, looked up once for the module's life
// (0 for a user without an employee row); looked up again only when the module's
// session belongs to another login, so that no user reads another one's preferences.
int idEntidadeUsuario = 0;
// A null string means that no lookup was made yet, which an empty login could not express.
QString usuarioDaEntidade;

// The login is trimmed and put in upper case to match UPPER(USERNAME), so " ana " and "ANA" share
// one cached entity.
int entidadeUsuario() {
    const QString usuario = UsuarioBanco().trimmed().toUpper();
    if (!usuarioDaEntidade.isNull() && usuarioDaEntidade == usuario) return idEntidadeUsuario;
    db::Query q(db::Data_Base());
    q.SQL = {QStringLiteral("SELECT ID_ENTIDADE FROM ORBEX_RH.FUNCIONARIO WHERE UPPER(USERNAME) = :USUARIO")};
    q.ParamByName(QStringLiteral("USUARIO")).SetAsString(usuario);
    q.Open();
    // The 0 is cached like a real id, so a user without an employee row is not queried again on
    // each call.
    idEntidadeUsuario = q.IsEmpty() ? 0 : q.FieldByName(QStringLiteral("ID_ENTIDADE")).AsInteger();
    // Set only after the query has succeeded; if it throws, the cache keeps its former pair of
    // login and entity.
    usuarioDaEntidade = usuario;
    return idEntidadeUsuario;
}

}  // namespace

// Wires the query, its update statements and the controls. It must run before
// carregarPreferenciasUsuario, which opens the query defined here.
void TF_eDoc::criaPreferencias() {
    Q_UsuarioPreferencias.Name = QStringLiteral("Q_UsuarioPreferencias");
    // Posted changes stay in memory until the AfterPost handler applies them through the
    // statements below.
    Q_UsuarioPreferencias.CachedUpdates = true;
    Q_UsuarioPreferencias.UpdateObject = &UPD_UsuarioPreferencias;
    Q_UsuarioPreferencias.SQL = {
        QStringLiteral("SELECT ID_USUARIO_PREFERENCIAS, UTILIZA_IMPRESSAO_EDOC, IMPRESSORA, ID_ENTIDADE"),
        QStringLiteral("  FROM ORBEX.USUARIO_PREFERENCIAS"),
        QStringLiteral(" WHERE ID_ENTIDADE = :id_entidade"),
    };
    // The row is found by the id it had when read. ID_ENTIDADE is not among the updated columns,
    // so an existing row keeps its owner.
    UPD_UsuarioPreferencias.ModifySQL = {
        QStringLiteral("UPDATE ORBEX.USUARIO_PREFERENCIAS"),
        QStringLiteral("   SET UTILIZA_IMPRESSAO_EDOC = :UTILIZA_IMPRESSAO_EDOC, IMPRESSORA = :IMPRESSORA"),
        QStringLiteral(" WHERE ID_USUARIO_PREFERENCIAS = :OLD_ID_USUARIO_PREFERENCIAS"),
    };
    UPD_UsuarioPreferencias.InsertSQL = {
        QStringLiteral("INSERT INTO ORBEX.USUARIO_PREFERENCIAS"),
        QStringLiteral("  (ID_USUARIO_PREFERENCIAS, UTILIZA_IMPRESSAO_EDOC, IMPRESSORA, ID_ENTIDADE)"),
        QStringLiteral("VALUES (:ID_USUARIO_PREFERENCIAS, :UTILIZA_IMPRESSAO_EDOC, :IMPRESSORA, :ID_ENTIDADE)"),
    };
    Q_UsuarioPreferencias.AfterInsert = [this](db::DataSet& d) { Q_UsuarioPreferenciasAfterInsert(d); };
    Q_UsuarioPreferencias.AfterPost = [this](db::DataSet& d) { Q_UsuarioPreferenciasAfterPost(d); };
    // "Impressão", then the box, on the group "Gerenciador e-Doc".
    auto* rotulo = new ui::TLabel(GroupBoxGerenciador, QStringLiteral("LabelImpressao"));
    rotulo->SetCaption(QStringLiteral("Impressão"));
    rotulo->SetBounds(8, 180, 60, 13);
    CheckUtilizaImpressaoEdoc->SetBounds(96, 178, 186, 17);
    CheckUtilizaImpressaoEdoc->OnClick = [this](ui::TObject* s) { CheckUtilizaImpressaoEdocClick(s); };
    ComboBoxImpressoras->OnCloseUp = [this](ui::TObject* s) { ComboBoxImpressorasCloseUp(s); };
    ComboBoxImpressoras->SetVisible(false);
}

// Brings the row and the controls into the same state: the row is opened and put in edit first,
// because the check box handler writes to it.
void TF_eDoc::carregarPreferenciasUsuario() {
    // 1.
    ComboBoxImpressoras->ClearItems();
    // 2.
    const int entidade = entidadeUsuario();
    // 3.
    Q_UsuarioPreferencias.Close();
    Q_UsuarioPreferencias.ParamByName(QStringLiteral("id_entidade")).SetAsInteger(entidade);
    Q_UsuarioPreferencias.Open();
    // Taken before Edit, so that it tells whether a stored row was found and not what the edit
    // buffer holds.
    const bool existia = !Q_UsuarioPreferencias.IsEmpty();
    Q_UsuarioPreferencias.Edit();
    // 4.
    if (!existia || Q_UsuarioPreferencias.FieldByName(QStringLiteral("UTILIZA_IMPRESSAO_EDOC")).AsInteger() == 0) {
        if (CheckUtilizaImpressaoEdoc->Checked()) CheckUtilizaImpressaoEdoc->SetChecked(false);
        ComboBoxImpressoras->SetVisible(false);
    } else if (CheckUtilizaImpressaoEdoc->Checked()) {
        // The box is already ticked and setting it again would be no change, so the handler is
        // called directly to fill the printer list.
        CheckUtilizaImpressaoEdocClick(CheckUtilizaImpressaoEdoc);
    } else {
        CheckUtilizaImpressaoEdoc->SetChecked(true);  // runs the box's handler
    }
}

// Gives a new row its key from the sequence before it is posted; InsertSQL sends that value.
void TF_eDoc::Q_UsuarioPreferenciasAfterInsert(db::DataSet& DataSet) {
    DataSet.FieldByName(QStringLiteral("ID_USUARIO_PREFERENCIAS"))
        .SetAsFloat(ProximaSequencia(QStringLiteral("ORBEX.SQ_USUARIO_PREFERENCIAS")));
}

// Sends the cached change to the database first and only then clears it from the cache. In the
// reverse order there would be nothing left to send.
void TF_eDoc::Q_UsuarioPreferenciasAfterPost(db::DataSet& DataSet) {
    DataSet.ApplyUpdates();
    DataSet.CommitUpdates();
}

// Copies the box into the row and shows or hides the combo. It does nothing while the query is
// closed, and opens an edit only from Browse, so that an insert or edit in progress is kept.
void TF_eDoc::CheckUtilizaImpressaoEdocClick(ui::TObject*) {
    if (!Q_UsuarioPreferencias.Active()) return;
    if (Q_UsuarioPreferencias.State() == db::DataSetState::Browse) Q_UsuarioPreferencias.Edit();
    if (CheckUtilizaImpressaoEdoc->Checked()) {
        ComboBoxImpressoras->SetVisible(true);
        Q_UsuarioPreferencias.FieldByName(QStringLiteral("UTILIZA_IMPRESSAO_EDOC")).SetAsInteger(1);
        carregarImpressorasEdoc(Q_Parametros.Active() ? Q_Parametros.FieldByName(QStringLiteral("IMPRESSORAS_EDOC")).AsString()
                                                      : QString(),
                                Q_UsuarioPreferencias.FieldByName(QStringLiteral("IMPRESSORA")).AsString());
    } else {
        // Only the combo is emptied. IMPRESSORA stays in the row until the preferences are saved,
        // so ticking the box again selects the same printer.
        ComboBoxImpressoras->ClearItems();
        ComboBoxImpressoras->SetVisible(false);
        Q_UsuarioPreferencias.FieldByName(QStringLiteral("UTILIZA_IMPRESSAO_EDOC")).SetAsInteger(0);
    }
}

// Fills the combo from a list separated by semicolons. "A; B;;C" with "B" saved gives the items A,
// B and C and selects index 1: names are trimmed and empty parts dropped.
void TF_eDoc::carregarImpressorasEdoc(const QString& lista, const QString& impressora) {
    ComboBoxImpressoras->ClearItems();
    int escolhida = -1;
    // 1.
    for (const QString& parte : lista.split(u';')) {
        const QString nome = parte.trimmed();
        if (nome.isEmpty()) continue;
        ComboBoxImpressoras->AddItem(nome);
        // The name was just added, so its index is the size minus one. The first match wins if a
        // name is repeated.
        if (escolhida < 0 && nome == impressora) escolhida = ComboBoxImpressoras->Items().size() - 1;
    }
    // 2.
    if (ComboBoxImpressoras->Items().isEmpty()) return;
    // A saved printer that is no longer in the list falls back to the first item.
    ComboBoxImpressoras->SetItemIndex(escolhida < 0 ? 0 : escolhida);
}

// Puts the choice in the edit buffer only; it is stored when gravarPreferenciasUsuario posts the
// row.
void TF_eDoc::ComboBoxImpressorasCloseUp(ui::TObject*) {
    if (!Q_UsuarioPreferencias.Active()) return;
    if (Q_UsuarioPreferencias.State() == db::DataSetState::Browse) Q_UsuarioPreferencias.Edit();
    Q_UsuarioPreferencias.FieldByName(QStringLiteral("IMPRESSORA")).SetAsString(ComboBoxImpressoras->Text());
}

// Takes the final values from the controls and posts, which runs the AfterPost handler and so
// writes to the database.
void TF_eDoc::gravarPreferenciasUsuario() {
    if (!Q_UsuarioPreferencias.Active()) return;
    if (Q_UsuarioPreferencias.State() == db::DataSetState::Browse) Q_UsuarioPreferencias.Edit();
    db::DataSet& p = Q_UsuarioPreferencias;
    if (CheckUtilizaImpressaoEdoc->Checked()) {
        // 1.
        p.FieldByName(QStringLiteral("UTILIZA_IMPRESSAO_EDOC")).SetAsInteger(1);
        // With no text in the combo, the printer already in the row is kept.
        if (!ComboBoxImpressoras->Text().isEmpty())
            p.FieldByName(QStringLiteral("IMPRESSORA")).SetAsString(ComboBoxImpressoras->Text());
    } else {
        // 2.
        p.FieldByName(QStringLiteral("UTILIZA_IMPRESSAO_EDOC")).SetAsInteger(0);
        // Saving with the box off also forgets the printer.
        p.FieldByName(QStringLiteral("IMPRESSORA")).SetAsString(QString());
    }
    // Needed for a new row, which carpet the load query finds again by this column.
    p.FieldByName(QStringLiteral("ID_ENTIDADE")).SetAsInteger(entidadeUsuario());
    // 3.
    p.Post();
}

// Reads the live controls, saved or not. Index 0 gives an empty name: with the items A and B,
// choosing B returns "B" and choosing A returns an empty string.
QString TF_eDoc::impressoraEdocSelecionada() {
    if (CheckUtilizaImpressaoEdoc->Checked() && ComboBoxImpressoras->ItemIndex() > 0) return ComboBoxImpressoras->Text();
    return {};
}

// Takes the name from the preferences row and not from the combo, though the combo must also stand
// past index 0. A row still being inserted gives an empty name.
QString TF_eDoc::impressoraEdocTX2() {
    if (!Q_UsuarioPreferencias.Active() || Q_UsuarioPreferencias.State() == db::DataSetState::Insert ||
        Q_UsuarioPreferencias.IsEmpty())
        return {};
    if (Q_UsuarioPreferencias.FieldByName(QStringLiteral("UTILIZA_IMPRESSAO_EDOC")).AsInteger() != 1 ||
        ComboBoxImpressoras->ItemIndex() <= 0)
        return {};
    return Q_UsuarioPreferencias.FieldByName(QStringLiteral("IMPRESSORA")).AsString();
}
