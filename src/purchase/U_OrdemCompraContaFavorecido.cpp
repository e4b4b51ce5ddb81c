/*
 * Edits one bank account of the order's payee in a row owned by another window: the edits and
 * radio groups are bound to the order editor's account query, which Link() hands out, so that
 * editor must exist first. A bank or a complete account can be picked from a search; both ways
 * write the row's fields and run DBEdit3Exit to fetch the bank's name. The person type drives the
 * caption and mask of the document number. Saving asks the order editor to accept the account,
 * then posts and applies the row; leaving in another way cancels the edit.
 */
#include "src/purchase/U_OrdemCompraContaFavorecido.h"

#include "platform/data/Errors.h"
#include "platform/ui/Dialogs.h"

#include "src/forms/BaseForms.h"
#include "src/forms/C_PesquisaGlobal5.h"
#include "src/frame/U_ORBEX.h"
#include "src/frame/U_ORBEX_Controles.h"
#include "src/purchase/OrdemCompraAdiantamentos.h"
#include "src/purchase/U_OrdemCompra.h"
#include "src/purchase/U_OrdemCompraDetalhe.h"

// Set by the constructor and cleared by the destructor, so it is null while no such window exists.
TF_OrdemCompraContaFavorecido* F_OrdemCompraContaFavorecido = nullptr;

namespace {

// Works on the current row of the order list, so the list has to exist and stand on the order
// being edited.
db::Field& campoOrdemConta(const char* nome) { return F_OrdemCompra->MainTable.FieldByName(QString::fromUtf8(nome)); }

}  // namespace

TF_OrdemCompraContaFavorecido::TF_OrdemCompraContaFavorecido(QWidget* owner)
    : TF_Single_Form5(owner, QStringLiteral("F_OrdemCompraContaFavorecido")),
      Q_Fornecedor(db::Data_Base()),
      UPD_Fornecedor(db::Data_Base()),
      Q_Aux(db::Data_Base()) {
    F_OrdemCompraContaFavorecido = this;
    SetCaption(QStringLiteral("Contas Bancárias do Favorecido"));
    SetPosition(ui::poScreenCenter);
    SetClientSize(540, 300);
    B_Grava = forms::CriaBotaoBarra(ToolBar1, QStringLiteral("B_Grava"), QStringLiteral("&Grava"),
                                    QStringLiteral("Gravar e fechar a tela"), forms::Glifo::Grava, 0);
    B_Sair->SetHint(QStringLiteral("Fechar a janela"));
    // The show lays the tool bar out by these: save first, close last.
    B_Grava->Tag = 0;
    B_Sair->Tag = 1;
    GroupBox1 = new ui::TGroupBox(this, QStringLiteral("GroupBox1"));
    GroupBox1->SetAlign(ui::alClient);
    GroupBox1->SetCaption(QStringLiteral(" Favorecido "));
    QWidget* g = GroupBox1->ClientWidget();
    // Taken once, while the window is built. The bound controls keep this source for the window's
    // life, so the order editor has to be there before this window is created.
    db::DataSource* fonte = F_OrdemCompraDetalhe != nullptr ? &F_OrdemCompraDetalhe->DS_AcertoContasBancarias : nullptr;
    auto edit = [g, fonte](const QString& nome, const QString& campo, int left, int top, int width) {
        auto* e = new ui::TDBEdit(g, nome);
        e->SetBounds(left, top, width, 21);
        e->SetDataSource(fonte);
        e->SetDataField(campo);
        return e;
    };
    auto pesquisa = [g](const QString& nome, int left, int top) {
        auto* b = new ui::TSpeedButton(g, nome);
        b->SetBounds(left, top, 23, 22);
        b->SetCaption(QStringLiteral("..."));
        b->SetHint(QStringLiteral("Pesquisa Bancos"));
        b->SetShowHint(true);
        return b;
    };
    Label1 = forms::CriaRotulo(g, QStringLiteral("Label1"), QStringLiteral("Nome"), 8, 4);
    DBEdit2 = edit(QStringLiteral("DBEdit2"), QStringLiteral("FAVORECIDO"), 8, 18, 400);
    DBEdit2->SetCharCase(ui::ecUpperCase);
    SpeedButton3 = pesquisa(QStringLiteral("SpeedButton3"), 410, 17);
    Label2 = forms::CriaRotulo(g, QStringLiteral("Label2"), QStringLiteral("Banco"), 8, 44);
    DBEdit3 = edit(QStringLiteral("DBEdit3"), QStringLiteral("CODIGO_BANCO"), 8, 58, 60);
    SpeedButton12 = pesquisa(QStringLiteral("SpeedButton12"), 70, 57);
    DBText2 = new ui::TDBText(g, QStringLiteral("DBText2"));
    DBText2->SetAutoSize(false);
    DBText2->SetBounds(98, 62, 300, 16);
    DBText2->SetFontStyle(ui::fsBold);
    DBText2->SetDataSource(fonte);
    DBText2->SetDataField(QStringLiteral("DESCRICAO"));
    Label3 = forms::CriaRotulo(g, QStringLiteral("Label3"), QStringLiteral("Agência"), 8, 84);
    DBEdit4 = edit(QStringLiteral("DBEdit4"), QStringLiteral("AGENCIA"), 8, 98, 70);
    Label4 = forms::CriaRotulo(g, QStringLiteral("Label4"), QStringLiteral("Dígito"), 84, 84);
    DBEdit8 = edit(QStringLiteral("DBEdit8"), QStringLiteral("DIGITO_AGENCIA"), 84, 98, 30);
    Label5 = forms::CriaRotulo(g, QStringLiteral("Label5"), QStringLiteral("Conta"), 124, 84);
    DBEdit5 = edit(QStringLiteral("DBEdit5"), QStringLiteral("CONTA"), 124, 98, 110);
    Label6 = forms::CriaRotulo(g, QStringLiteral("Label6"), QStringLiteral("Dígito"), 240, 84);
    DBEdit9 = edit(QStringLiteral("DBEdit9"), QStringLiteral("DIGITO_CONTA"), 240, 98, 30);
    // The two lists run in parallel: the item at one position stores the value at the same
    // position, so "Conta Poupança", the second item, stores "2". Keep both in the same order when
    // adding a choice.
    auto grupo = [g, fonte](const QString& nome, const QString& caption, const QStringList& itens, const QStringList& valores,
                            const QString& campo, int left) {
        auto* r = new ui::TDBRadioGroup(g, nome);
        r->SetBounds(left, 126, 250, 40);
        r->SetCaption(caption);
        r->SetColumns(2);
        r->SetItems(itens);
        r->SetValues(valores);
        r->SetDataSource(fonte);
        r->SetDataField(campo);
        return r;
    };
    DBRadioGroup1 = grupo(QStringLiteral("DBRadioGroup1"), QStringLiteral("Tipo"),
                          {QStringLiteral("Conta Corrente"), QStringLiteral("Conta Poupança")}, {QStringLiteral("1"), QStringLiteral("2")},
                          QStringLiteral("TIPO_CONTA"), 8);
    rdgTipoFavorecido = grupo(QStringLiteral("rdgTipoFavorecido"), QStringLiteral("Tipo Favorecido"),
                              {QStringLiteral("Pessoa Jurídica"), QStringLiteral("Pessoa Física")},
                              {QStringLiteral("J"), QStringLiteral("F")}, QStringLiteral("TIPO_PESSOA_FAVORECIDO"), 266);
    Label14 = forms::CriaRotulo(g, QStringLiteral("Label14"), QStringLiteral("CNPJ/CPF"), 8, 172);
    edtCnpjCpf = edit(QStringLiteral("edtCnpjCpf"), QStringLiteral("CNPJ_CPF_FAVORECIDO"), 8, 186, 160);

    Q_Fornecedor.Name = QStringLiteral("Q_Fornecedor");
    Q_Fornecedor.CachedUpdates = true;
    // An update statement is the one write defined for this query. It finds the row by the OLD_
    // key, the value as it was read.
    Q_Fornecedor.UpdateObject = &UPD_Fornecedor;
    Q_Fornecedor.SQL = {
        QStringLiteral("SELECT /*PRG# 3356*/ ID_ENTIDADE, CGC, CODIGO_BANCO, CODIGO_AGENCIA, DIGITO_AGENCIA,"),
        QStringLiteral("       CONTA_CORRENTE_FORNECEDOR, DIGITO_CONTA_CORRENTE, TIPO_CONTA"),
        QStringLiteral("  FROM ORBEX_MAT.FORNECEDOR"),
        QStringLiteral(" WHERE ID_ENTIDADE = :id_entidade"),
    };
    UPD_Fornecedor.ModifySQL = {
        QStringLiteral("UPDATE /*PRG# 3356*/ ORBEX_MAT.FORNECEDOR"),
        QStringLiteral("   SET CODIGO_BANCO = :CODIGO_BANCO, CODIGO_AGENCIA = :CODIGO_AGENCIA, DIGITO_AGENCIA = :DIGITO_AGENCIA,"),
        QStringLiteral("       CONTA_CORRENTE_FORNECEDOR = :CONTA_CORRENTE_FORNECEDOR, DIGITO_CONTA_CORRENTE = :DIGITO_CONTA_CORRENTE,"),
        QStringLiteral("       TIPO_CONTA = :TIPO_CONTA"),
        QStringLiteral(" WHERE ID_ENTIDADE = :OLD_ID_ENTIDADE"),
    };
    Q_Aux.Name = QStringLiteral("Q_Aux");

    B_Grava->OnClick = [this](ui::TObject* s) { B_GravaClick(s); };
    DBEdit3->OnExit = [this](ui::TObject* s) { DBEdit3Exit(s); };
    DBEdit3->OnKeyDown = [this](ui::TObject*, int& Key, ui::TShiftState) {
        if (Key == ui::VK_F3 && SpeedButton12->Enabled()) SpeedButton12->Click();
    };
    SpeedButton12->OnClick = [this](ui::TObject* s) { SpeedButton12Click(s); };
    SpeedButton3->OnClick = [this](ui::TObject* s) { SpeedButton3Click(s); };
    rdgTipoFavorecido->OnClick = [this](ui::TObject* s) { rdgTipoFavorecidoClick(s); };
    // This also runs after a save. By then B_GravaClick has posted the row, so no edit is left for
    // it to cancel.
    OnClose = [this](ui::TObject*, ui::TCloseAction&) {
        // Closing without saving leaves no link behind.
        forms::CancelaEdicao(Link());
    };
}

// The comparison keeps a later instance reachable: if another window has taken the global since,
// destroying this one must not clear it.
TF_OrdemCompraContaFavorecido::~TF_OrdemCompraContaFavorecido() {
    if (F_OrdemCompraContaFavorecido == this) F_OrdemCompraContaFavorecido = nullptr;
}

// Looks the query up at each call instead of keeping a reference, so it follows the order editor
// that exists now. Without one it raises an error, which stops the handler that asked.
db::Query& TF_OrdemCompraContaFavorecido::Link() const {
    if (F_OrdemCompraDetalhe == nullptr)
        throw db::ELogicError(QStringLiteral("A conta do favorecido é editada sobre a lista de contas da ordem."));
    return F_OrdemCompraDetalhe->Q_AcertoContasBancarias;
}

// The base show runs first. The last call reads the person type of the row being shown, so that
// the caption and mask fit it before the user types.
void TF_OrdemCompraContaFavorecido::FormShow(ui::TObject* Sender) {
    TF_Single_Form5::FormShow(Sender);
    if (DBEdit2->CanFocus()) DBEdit2->SetFocus();
    OrganizaToolBar(ToolBar1);
    AtualizaTipoFavorecido();
}

void TF_OrdemCompraContaFavorecido::B_SairClick(ui::TObject*) {
    forms::CancelaEdicao(Link());
    Close();
}

// Requires a bank code and then writes the bank's name into DESCRICAO, which DBText2 displays. A
// null or zero code shows the message and aborts. The abort raises, so a caller such as
// SpeedButton3Click stops at this point too.
void TF_OrdemCompraContaFavorecido::DBEdit3Exit(ui::TObject*) {
    db::Query& l = Link();
    const db::Field& banco = l.FieldByName(QStringLiteral("CODIGO_BANCO"));
    if (banco.IsNull() || banco.AsFloat() == 0) {
        ui::MessageDlg(QStringLiteral("Este Banco não existe!"), ui::MsgDlgType::Error, ui::mbOK);
        db::Abort();
    }
    const QVariant nome =
        BuscaCampo(QStringLiteral("ORBEX_FIN.BANCO"), QStringLiteral("NOME"), QStringLiteral("CODIGO_BANCO"), {}, banco.Value());
    // A field takes a value only while its row is being edited, and the user may leave the edit
    // without having changed anything.
    if (!forms::EmEdicao(l)) l.Edit();
    l.FieldByName(QStringLiteral("DESCRICAO")).SetValue(nome);
}

void TF_OrdemCompraContaFavorecido::SpeedButton12Click(ui::TObject*) {
    if (DBEdit3->CanFocus()) DBEdit3->SetFocus();
    const QVariant codigo = F_PesquisaGlobal5->Open(
        QStringLiteral("SELECT /*PRG# 3356*/ CODIGO_BANCO \"Banco\", NOME \"Nome\" FROM ORBEX_FIN.BANCO"), 1, 2, 1, pgWordSearch);
    // Null means that nothing was picked; the row then keeps its state and is not put into edit.
    if (codigo.isNull()) return;
    db::Query& l = Link();
    if (!forms::EmEdicao(l)) l.Edit();
    l.FieldByName(QStringLiteral("CODIGO_BANCO")).SetValue(codigo);
    // A value set by code does not pass through the edit's exit, so the handler is run by hand to
    // bring the bank's name in line with the new code.
    DBEdit3Exit(DBEdit3);
}

// Copies a registered account of the farmer over the current row. The picked row is held in a
// local query that both steps can outlive; the second step redoes the caption and mask, since the
// copied person type may differ from the one shown before.
void TF_OrdemCompraContaFavorecido::SpeedButton3Click(ui::TObject*) {
    db::Query linha(db::Data_Base());
    forms::ExecutaEDepois(
        [&] {
            // A false result means no account was chosen, and the link is left untouched.
            if (!ordem_compra::EscolheContaFavorecido(campoOrdemConta("ID_ENTIDADE_PROPRIETARIO").AsInteger(), true, linha)) return;
            db::Query& l = Link();
            if (!forms::EmEdicao(l)) l.Edit();
            // The names are the column titles of the search, accents included, and must match its
            // aliases exactly.
            auto de = [&linha](const char* nome) { return linha.FieldByName(QString::fromUtf8(nome)).Value(); };
            l.FieldByName(QStringLiteral("FAVORECIDO")).SetValue(de("Favorecido"));
            l.FieldByName(QStringLiteral("CNPJ_CPF_FAVORECIDO")).SetValue(de("CNPJ/CPF"));
            l.FieldByName(QStringLiteral("CODIGO_BANCO")).SetValue(de("Banco"));
            l.FieldByName(QStringLiteral("ID_CONTA_CORRENTE_ENTIDADE")).SetValue(de("ID Conta Corrente"));
            // Has to follow the bank code, which it reads from the row. If the chosen account has
            // no bank it aborts here, and the branch, account and type below are not copied.
            DBEdit3Exit(DBEdit3);
            l.FieldByName(QStringLiteral("AGENCIA")).SetValue(de("Agência"));
            l.FieldByName(QStringLiteral("DIGITO_AGENCIA")).SetValue(de("Dígito Agência"));
            l.FieldByName(QStringLiteral("CONTA")).SetValue(de("Conta"));
            l.FieldByName(QStringLiteral("DIGITO_CONTA")).SetValue(de("Dígito Conta"));
            l.FieldByName(QStringLiteral("TIPO_CONTA")).SetValue(de("Tipo Conta"));
            l.FieldByName(QStringLiteral("CNPJ_CPF_FAVORECIDO")).EditMask =
                ordem_compra::RetornaMascaraCnpjCpf(true, de("Código Favorecido").toDouble());
            l.FieldByName(QStringLiteral("TIPO_PESSOA_FAVORECIDO")).SetValue(de("Tipo Pessoa"));
        },
        [this] { AtualizaTipoFavorecido(); });
}

void TF_OrdemCompraContaFavorecido::rdgTipoFavorecidoClick(ui::TObject*) { AtualizaTipoFavorecido(); }

// Anything but "F" counts as a legal entity, so a row with no person type yet shows "CNPJ" and the
// mask for "J". The caption is set even when the account query is closed; the mask is not, because
// it belongs to a field of that query.
void TF_OrdemCompraContaFavorecido::AtualizaTipoFavorecido() {
    const bool juridica = rdgTipoFavorecido->Value() != QLatin1String("F");
    Label14->SetCaption(juridica ? QStringLiteral("CNPJ") : QStringLiteral("CPF"));
    db::Query& l = Link();
    if (!l.Active()) return;
    const QString mascara = ordem_compra::MascaraTipoPessoa(juridica ? QStringLiteral("J") : QStringLiteral("F"));
    // The mask goes both to the field and to the edit, so that the display and the typing follow
    // the same pattern after the type is switched.
    l.FieldByName(QStringLiteral("CNPJ_CPF_FAVORECIDO")).EditMask = mascara;
    edtCnpjCpf->SetEditMask(mascara);
}

// The account is checked before anything is posted. A refusal aborts with the row still in edit
// and the window open, so the user can correct it.
void TF_OrdemCompraContaFavorecido::B_GravaClick(ui::TObject*) {
    db::Query& l = Link();
    if (F_OrdemCompraDetalhe != nullptr &&
        !F_OrdemCompraDetalhe->ValidaContaFavorecido(campoOrdemConta("ID_ENTIDADE_PROPRIETARIO").AsFloat(),
                                                     l.FieldByName(QStringLiteral("CODIGO_BANCO")).AsFloat(),
                                                     l.FieldByName(QStringLiteral("AGENCIA")).AsString(),
                                                     l.FieldByName(QStringLiteral("CONTA")).AsString())) {
        ui::MessageBox(QStringLiteral("Atenção! Conta Corrente do Favorecido esta Inativa no Cadastro de Fornecedor! Não pode ser "
                                      "utilizada, por favor verifique."),
                       QStringLiteral("Atenção"), ui::MB_OK | ui::MB_ICONWARNING);
        db::Abort();
    }
    // Post puts the row into the query's cache, ApplyUpdates sends it to the database and
    // CommitUpdates marks the cache as written; the order matters. A row that is not being edited
    // has nothing to send, and the window just closes.
    if (forms::EmEdicao(l)) {
        l.Post();
        l.ApplyUpdates();
        l.CommitUpdates();
    }
    Close();
}
