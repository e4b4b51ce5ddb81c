/*
 * Turns the receivable titles of a receipt into new titles of the same total value. The upper grid
 * shows the receipt screen's own work dataset, the lower one a cached-update query that starts
 * empty and is filled through the detail editor, whose inserts and posts run the event handlers
 * here. Confirming compares both totals and then writes a conversion header with its items in one
 * transaction; cancelling deletes the new titles again. The dialog, the receipt screen and the
 * editor find each other through global pointers, so the receipt screen must exist before this
 * dialog is built.
 */
#include "src/receivables/U_Recebimento_Titulo_Conversao.h"

#include "platform/data/Database.h"
#include "platform/data/Errors.h"
#include "platform/data/Format.h"
#include "platform/data/Transaction.h"
#include "platform/ui/Dialogs.h"

#include "src/forms/BaseForms.h"
#include "src/frame/Rotinas.h"
#include "src/frame/U_ORBEX.h"
#include "src/receivables/EmpenhoTitulo.h"
#include "src/receivables/RecebimentoTituloRegras.h"
#include "src/receivables/U_RRelatorioNotaPromissoria.h"
#include "src/receivables/U_Recebimento_Titulo.h"
#include "src/receivables/U_Recebimento_Titulo_Conversao_Detalhe.h"

// Set by the constructor and cleared by the destructor, so it is null while no dialog is open.
TF_Recebimento_Titulo_Conversao* F_Recebimento_Titulo_Conversao = nullptr;

// The receipt screen owns the dialog, and the second callback frees it once the first has been
// run.
void AbreDialogoRecebimentoConversao(TF_Recebimento_Titulo& tela) {
    auto* dialogo = ui::Create<TF_Recebimento_Titulo_Conversao>(&tela);
    forms::ExecutaEDepois(
        [dialogo] {
            // Closing first drops rows left from an earlier opening. The query asks for key -1, so
            // opening it brings the field structure for new titles and not a list of existing
            // ones.
            dialogo->Q_Titulo_Destino.Close();
            dialogo->Q_Titulo_Destino.Open();
            dialogo->ShowModal();
        },
        [dialogo] { dialogo->Free(); });
}

namespace {

// A reference to the receipt screen's query, not a copy: moving the cursor or deleting here also
// shows on that screen. F_Recebimento_Titulo must not be null.
db::Query& cvTrabalho() { return F_Recebimento_Titulo->Q_Recebimento_Titulo; }

QString cvValor(double valor) { return db::FormatFloat(QStringLiteral(",0.00"), valor); }

// The columns the update object writes of a new title.
const char* const kCvColunas[] = {
    "SEQUENCIAL_TITULO_RECEBER", "CODIGO_EMPENHO", "CODIGO_CLIENTE", "DATA_EMISSAO", "DATA_VENCIMENTO_ORIGINAL", "DATA_VENCIMENTO",
    "VALOR", "NUMERO_TITULO", "MULTA", "MORA_DIARIA", "DESCONTO", "DATA_DESCONTO", "SEQUENCIAL_ESPECIE_TITULO", "ORIGEM",
    "CODIGO_REPRESENTANTE", "CODIGO_EMPRESA", "NUMERO_TITULO_BANCO", "ABATIMENTO", "DESPESAS", "CODIGO_EMPRESA_ORIGEM",
    "CODIGO_INDICE", "CODIGO_BANCO", "JUROS", "JUROS_BANCO", "JUROS_CHEQUE", "JUROS_DINHEIRO", "OBSERVACAO", "SITUACAO",
    "CODIGO_EMPRESA_LOCAL", "ID_ESPECIE_COBRANCA",
};

}  // namespace

// Builds the queries, their generated SQL, the controls and the handlers in that order. The update
// object and data source are tied to Q_Titulo_Destino, so they must live as long as the query
// does.
TF_Recebimento_Titulo_Conversao::TF_Recebimento_Titulo_Conversao(QWidget* owner)
    : TFilter(owner, QStringLiteral("F_Recebimento_Titulo_Conversao")),
      Q_Total(db::Data_Base()),
      Q_Titulo_Destino(db::Data_Base()),
      Upd_Titulo_Destino(db::Data_Base()),
      DS_Titulo_Destino(&Q_Titulo_Destino) {
    F_Recebimento_Titulo_Conversao = this;
    SetCaption(QStringLiteral("Detalhes Recebimento"));
    SetClientSize(660, 520);
    QWidget* p = this;

    Q_Total.Name = QStringLiteral("Q_Total");
    // The sum is made by the database over the work table, so a change in the work dataset counts
    // only after ApplyUpdates and a new Close and Open of this query.
    Q_Total.SQL = {QStringLiteral("SELECT /*PRG# 8003*/ SUM(VALOR_BRUTO) TOTAL FROM ORBEX_FIN.WORK_RECEBIMENTO")};
    Q_Titulo_Destino.Name = QStringLiteral("Q_Titulo_Destino");
    // The joined descriptions, CODIGO_ESPECIE among them, only serve display and typing. They are
    // absent from kCvColunas and so are never written to TITULO_RECEBER; a new stored column must
    // be added both here and in that list.
    Q_Titulo_Destino.SQL = {
        QStringLiteral("SELECT /*PRG# 8003*/ T.SEQUENCIAL_TITULO_RECEBER, T.CODIGO_EMPENHO, T.CODIGO_CLIENTE, T.DATA_EMISSAO,"),
        QStringLiteral("       T.DATA_VENCIMENTO_ORIGINAL, T.DATA_VENCIMENTO, T.VALOR, T.NUMERO_TITULO, T.MULTA, T.MORA_DIARIA, T.DESCONTO,"),
        QStringLiteral("       T.DATA_DESCONTO, T.SEQUENCIAL_ESPECIE_TITULO, T.ORIGEM, T.CODIGO_REPRESENTANTE, T.CODIGO_EMPRESA,"),
        QStringLiteral("       T.NUMERO_TITULO_BANCO, T.ABATIMENTO, T.DESPESAS, T.CODIGO_EMPRESA_ORIGEM, T.CODIGO_INDICE, T.CODIGO_BANCO,"),
        QStringLiteral("       T.JUROS, T.JUROS_BANCO, T.JUROS_CHEQUE, T.JUROS_DINHEIRO, T.OBSERVACAO, T.SITUACAO, T.CODIGO_EMPRESA_LOCAL,"),
        QStringLiteral("       T.ID_ESPECIE_COBRANCA, ET.CODIGO_ESPECIE, ET.DESCRICAO DESCRICAO_ESPECIE_TITULO, I.DESCRICAO DESCRICAO_INDICE,"),
        QStringLiteral("       EM.DESCRICAO DESCRICAO_EMPENHO, E.RAZAO_SOCIAL RAZAO_SOCIAL_EMPRESA_ORIGEM, C.RAZAO_SOCIAL RAZAO_SOCIAL_CLIENTE,"),
        QStringLiteral("       EC.DESCRICAO DESCRICAO_ESPECIE_COBRANCA,"),
        QStringLiteral("       SUBSTR(ORBEX_FIN.DESCRICAO_REPRESENTANTE(T.CODIGO_REPRESENTANTE), 1, 40) RAZAO_SOCIAL_REPRESENTANTE"),
        QStringLiteral("  FROM ORBEX_FIN.TITULO_RECEBER T"),
        QStringLiteral("  JOIN ORBEX_FIN.ESPECIE_TITULO ET ON ET.SEQUENCIAL_ESPECIE_TITULO = T.SEQUENCIAL_ESPECIE_TITULO"),
        QStringLiteral("  LEFT JOIN ORBEX_FIN.INDICE I ON I.CODIGO_INDICE = T.CODIGO_INDICE"),
        QStringLiteral("  LEFT JOIN ORBEX_GER.EMPENHO EM ON EM.CODIGO_EMPENHO = T.CODIGO_EMPENHO"),
        QStringLiteral("  LEFT JOIN ORBEX_FIS.EMPRESA E ON E.CODIGO_EMPRESA = T.CODIGO_EMPRESA_LOCAL"),
        QStringLiteral("  LEFT JOIN ORBEX_FIN.CLIENTE C ON C.CODIGO_CLIENTE = T.CODIGO_CLIENTE"),
        QStringLiteral("  LEFT JOIN ORBEX_FIN.ESPECIE_COBRANCA EC ON EC.ID_ESPECIE_COBRANCA = T.ID_ESPECIE_COBRANCA"),
        QStringLiteral(" WHERE T.SEQUENCIAL_TITULO_RECEBER = -1"),
    };
    // Posted rows stay in memory until ApplyUpdates, which takes its statements from the update
    // object. A posted title is therefore not yet a saved one.
    Q_Titulo_Destino.CachedUpdates = true;
    Q_Titulo_Destino.UpdateObject = &Upd_Titulo_Destino;
    {
        QStringList colunas;
        QStringList valores;
        QStringList atribuicoes;
        // One column list feeds all three parts, which keeps names and parameters in step. For
        // VALOR it gives "VALOR" in the insert list, ":VALOR" in the values and "VALOR = :VALOR"
        // in the update.
        for (const char* c : kCvColunas) {
            const QString coluna = QString::fromLatin1(c);
            colunas << coluna;
            valores << QLatin1Char(':') + coluna;
            // The key is left out of the SET list because it identifies the row: update and delete
            // find it through the OLD_ parameter.
            if (coluna != QLatin1String("SEQUENCIAL_TITULO_RECEBER")) atribuicoes << coluna + QStringLiteral(" = :") + coluna;
        }
        Upd_Titulo_Destino.InsertSQL = {QStringLiteral("INSERT /*PRG# 8003*/ INTO ORBEX_FIN.TITULO_RECEBER (") + colunas.join(QStringLiteral(", ")) +
                                            QLatin1Char(')'),
                                        QStringLiteral("VALUES (") + valores.join(QStringLiteral(", ")) + QLatin1Char(')')};
        Upd_Titulo_Destino.ModifySQL = {QStringLiteral("UPDATE /*PRG# 8003*/ ORBEX_FIN.TITULO_RECEBER SET ") + atribuicoes.join(QStringLiteral(", ")),
                                        QStringLiteral(" WHERE SEQUENCIAL_TITULO_RECEBER = :OLD_SEQUENCIAL_TITULO_RECEBER")};
        Upd_Titulo_Destino.DeleteSQL = {
            QStringLiteral("DELETE /*PRG# 8003*/ FROM ORBEX_FIN.TITULO_RECEBER WHERE SEQUENCIAL_TITULO_RECEBER = :OLD_SEQUENCIAL_TITULO_RECEBER")};
    }
    // Formats are set on each opening, when the fields are there to be found by name.
    Q_Titulo_Destino.AfterOpen = [](db::DataSet& d) {
        for (const char* c : {"VALOR", "DESPESAS", "ABATIMENTO", "DESCONTO", "MULTA"})
            d.FieldByName(QString::fromLatin1(c)).DisplayFormat = QStringLiteral(",0.00");
        // Four decimals because a daily charge can be smaller than a cent: 0.0333 would show as
        // 0.03 with the format of the other amounts.
        d.FieldByName(QStringLiteral("MORA_DIARIA")).DisplayFormat = QStringLiteral(",0.0000");
    };
    // These two work as a pair: the first computes the amount still open before the new row
    // exists, the second puts it into that row.
    Q_Titulo_Destino.BeforeInsert = [this](db::DataSet& d) { Q_Titulo_DestinoBeforeInsert(d); };
    Q_Titulo_Destino.AfterInsert = [this](db::DataSet& d) { Q_Titulo_DestinoAfterInsert(d); };
    Q_Titulo_Destino.BeforePost = [this](db::DataSet& d) { Q_Titulo_DestinoBeforePost(d); };

    Label1 = forms::CriaRotulo(p, QStringLiteral("Label1"), QStringLiteral("Cliente"), 12, 48);
    L_Cliente = forms::CriaRotulo(p, QStringLiteral("L_Cliente"), {}, 60, 48);
    L_Cliente->SetAutoSize(false);
    L_Cliente->SetWidth(580);
    // Both grids share this layout and differ only in the amount column, VALOR_BRUTO for the
    // origin and VALOR for the new titles. They are read-only, so changes go through the buttons
    // and menus.
    auto grade = [](QWidget* pai, const QString& nome, db::DataSource* fonte, const char* valor) {
        auto* g = new ui::TDBGrid(pai, nome);
        g->SetBounds(8, 18, 530, 150);
        g->SetDataSource(fonte);
        g->SetReadOnly(true);
        const std::pair<const char*, const char*> colunas[] = {{"CODIGO_EMPRESA", "Empresa"}, {"SEQUENCIAL_TITULO_RECEBER", "Chave"},
                                                               {"CODIGO_ESPECIE", "Espécie"}, {"NUMERO_TITULO", "Número Titulo"},
                                                               {"DATA_VENCIMENTO", "Vencimento"}, {valor, "Valor"}};
        for (const auto& [campo, titulo] : colunas) g->AddColumn(QString::fromLatin1(campo), QString::fromUtf8(titulo), 82);
        return g;
    };
    auto botao = [](QWidget* pai, const QString& nome, const QString& caption, int top) {
        auto* b = new ui::TButton(pai, nome);
        b->SetBounds(548, top, 90, 25);
        b->SetCaption(caption);
        return b;
    };
    // Creates two labels: the caption is returned, while the one for the amount is handed back
    // through the pointer reference, which sets L_Total or L_TotalDestino directly.
    auto total = [](QWidget* pai, const QString& nome, const QString& nomeValor, ui::TLabel*& valor) {
        ui::TLabel* l = forms::CriaRotulo(pai, nome, QStringLiteral("Total"), 360, 176);
        valor = forms::CriaRotulo(pai, nomeValor, {}, 420, 176);
        valor->SetAutoSize(false);
        valor->SetWidth(118);
        valor->SetAlignment(ui::taRightJustify);
        return l;
    };
    GroupBox1 = new ui::TGroupBox(p, QStringLiteral("GroupBox1"));
    GroupBox1->SetBounds(8, 68, 646, 200);
    GroupBox1->SetCaption(QStringLiteral("Origem"));
    QWidget* g1 = GroupBox1->ClientWidget();
    DBGrid1 = grade(g1, QStringLiteral("DBGrid1"), &F_Recebimento_Titulo->DS_Recebimento_Titulo, "VALOR_BRUTO");
    b_exclui_origem = botao(g1, QStringLiteral("b_exclui_origem"), QStringLiteral("E&xclui"), 18);
    Label2 = total(g1, QStringLiteral("Label2"), QStringLiteral("L_Total"), L_Total);

    GroupBox2 = new ui::TGroupBox(p, QStringLiteral("GroupBox2"));
    GroupBox2->SetBounds(8, 276, 646, 236);
    GroupBox2->SetCaption(QStringLiteral("Destino"));
    QWidget* g2 = GroupBox2->ClientWidget();
    DBGrid2 = grade(g2, QStringLiteral("DBGrid2"), &DS_Titulo_Destino, "VALOR");
    b_adiciona = botao(g2, QStringLiteral("b_adiciona"), QStringLiteral("&Adiciona"), 18);
    b_modifica = botao(g2, QStringLiteral("b_modifica"), QStringLiteral("&Modifica"), 48);
    b_exclui = botao(g2, QStringLiteral("b_exclui"), QStringLiteral("&Exclui"), 78);
    B_Imprime = botao(g2, QStringLiteral("B_Imprime"), QStringLiteral("Im&prime"), 118);
    Label3 = total(g2, QStringLiteral("Label3"), QStringLiteral("L_TotalDestino"), L_TotalDestino);

    PopupMenu1 = new ui::TPopupMenu(this, QStringLiteral("PopupMenu1"));
    Exclui1 = forms::CriaItemMenu(PopupMenu1, QStringLiteral("Exclui1"), QStringLiteral("E&xclui"), ui::ShortCut(ui::VK_DELETE, ui::ssCtrl),
                                  [this](ui::TObject* s) {
                                      // The shortcut reaches this item without the button, so the
                                      // button's state is checked here too: disabling
                                      // b_exclui_origem also blocks Ctrl+Delete.
                                      if (b_exclui_origem->Enabled()) b_exclui_origemClick(s);
                                  });
    DBGrid1->SetPopupMenu(PopupMenu1);
    PopupMenu2 = new ui::TPopupMenu(this, QStringLiteral("PopupMenu2"));
    Adiciona2 = forms::CriaItemMenu(PopupMenu2, QStringLiteral("Adiciona2"), QStringLiteral("&Adiciona"), ui::ShortCut(ui::VK_INSERT, 0),
                                    [this](ui::TObject* s) { b_adicionaClick(s); });
    Modifica2 = forms::CriaItemMenu(PopupMenu2, QStringLiteral("Modifica2"), QStringLiteral("&Modifica"), ui::ShortCut(ui::VK_RETURN, 0),
                                    [this](ui::TObject* s) { b_modificaClick(s); });
    Exclui2 = forms::CriaItemMenu(PopupMenu2, QStringLiteral("Exclui2"), QStringLiteral("&Exclui"), ui::ShortCut(ui::VK_DELETE, ui::ssCtrl),
                                  [this](ui::TObject* s) { b_excluiClick(s); });
    DBGrid2->SetPopupMenu(PopupMenu2);

    // The pointer is not kept because the handlers below use the global
    // F_Recebimento_Titulo_Conversao_Detalhe. This dialog is passed as the owner.
    new TF_Recebimento_Titulo_Conversao_Detalhe(this);

    OnShow = [this](ui::TObject* s) { FormShow(s); };
    b_exclui_origem->OnClick = [this](ui::TObject* s) { b_exclui_origemClick(s); };
    b_adiciona->OnClick = [this](ui::TObject* s) { b_adicionaClick(s); };
    b_modifica->OnClick = [this](ui::TObject* s) { b_modificaClick(s); };
    DBGrid2->OnDblClick = [this](ui::TObject* s) { b_modificaClick(s); };
    b_exclui->OnClick = [this](ui::TObject* s) { b_excluiClick(s); };
    B_Imprime->OnClick = [this](ui::TObject* s) { B_ImprimeClick(s); };
}

TF_Recebimento_Titulo_Conversao::~TF_Recebimento_Titulo_Conversao() {
    // The test keeps an older dialog, destroyed late, from clearing the pointer of a newer one.
    if (F_Recebimento_Titulo_Conversao == this) F_Recebimento_Titulo_Conversao = nullptr;
}

// The client comes from the current row of the work dataset and stands for the whole conversion.
// Both totals are computed afresh on each showing.
void TF_Recebimento_Titulo_Conversao::FormShow(ui::TObject*) {
    db::Query& trabalho = cvTrabalho();
    const QVariant cliente = trabalho.FieldByName(QStringLiteral("CODIGO_CLIENTE")).Value();
    L_Cliente->SetCaption(cliente.toString() + QStringLiteral(" - ") +
                          BuscaCampo(QStringLiteral("ORBEX_FIN.CLIENTE"), QStringLiteral("RAZAO_SOCIAL"), QStringLiteral("CODIGO_CLIENTE"), {},
                                     cliente)
                              .toString());
    Q_Total.Close();
    Q_Total.Open();
    L_Total->SetCaption(cvValor(Q_Total.FieldByName(QStringLiteral("TOTAL")).AsFloat()));
    Total_Titulo();
}

void TF_Recebimento_Titulo_Conversao::b_exclui_origemClick(ui::TObject*) {
    db::Query& trabalho = cvTrabalho();
    if (trabalho.IsEmpty()) db::Abort();
    if (ui::MessageDlg(QStringLiteral("Deseja excluir registro?"), ui::MsgDlgType::Confirmation, ui::mbYesNo) != ui::mrYes) return;
    // Within a transaction already open, the deletion joins it and leaves the commit to whoever
    // began it. Only a transaction started here is committed here.
    const bool propria = !db::Data_Base().InTransaction();
    if (propria) db::Data_Base().StartTransaction();
    try {
        trabalho.Delete();
        trabalho.ApplyUpdates();
        if (propria) db::Data_Base().Commit();
    } catch (...) {
        // On failure whichever transaction is open is rolled back, and the rethrow skips the
        // refresh below, so the total shown stays as it was.
        if (db::Data_Base().InTransaction()) db::Data_Base().Rollback();
        throw;
    }
    // The pending deletion is dropped from the cache only after it was applied without error. The
    // total is read next, because Q_Total sees the table and not the cache.
    trabalho.CommitUpdates();
    Q_Total.Close();
    Q_Total.Open();
    L_Total->SetCaption(cvValor(Q_Total.FieldByName(QStringLiteral("TOTAL")).AsFloat()));
}

void TF_Recebimento_Titulo_Conversao::b_adicionaClick(ui::TObject*) {
    // The editor inserts into the query passed to it, which fires the BeforeInsert, AfterInsert
    // and BeforePost handlers of this class. The total is then recounted from the dataset,
    // whatever the editor did.
    F_Recebimento_Titulo_Conversao_Detalhe->NovoRegistro(Q_Titulo_Destino);
    Total_Titulo();
}

void TF_Recebimento_Titulo_Conversao::b_modificaClick(ui::TObject*) {
    if (Q_Titulo_Destino.IsEmpty()) return;
    F_Recebimento_Titulo_Conversao_Detalhe->AlteraRegistro(Q_Titulo_Destino);
    Total_Titulo();
}

void TF_Recebimento_Titulo_Conversao::b_excluiClick(ui::TObject*) {
    if (Q_Titulo_Destino.IsEmpty()) return;
    F_Recebimento_Titulo_Conversao_Detalhe->ExcluiRegistro(Q_Titulo_Destino);
    Total_Titulo();
}

void TF_Recebimento_Titulo_Conversao::B_ImprimeClick(ui::TObject*) {
    if (Q_Titulo_Destino.IsEmpty()) return;
    // The print routine takes no argument, so the key travels through list 0 of the shared IN
    // clause. It is emptied first, or titles left from an earlier use would be printed along with
    // the selected one.
    LimpaClausulaIn(0);
    InsereClausulaIn(0, Q_Titulo_Destino.FieldByName(QStringLiteral("SEQUENCIAL_TITULO_RECEBER")).Value());
    VisualizaNotasPromissorias();
}

void TF_Recebimento_Titulo_Conversao::Total_Titulo() {
    // Adding in whole cents avoids the rounding of binary fractions: 0.10 and 0.20 add up as 10 +
    // 20 = 30 cents and show as 0.30.
    L_TotalDestino->SetCaption(cvValor(CentavosValor(SomaCentavos(Q_Titulo_Destino, QStringLiteral("VALOR")))));
}

// Works out what is still to be distributed. With 1000.00 in the origin and 600.00 already listed,
// 100000 - 60000 = 40000 cents leave 400.00 for the next title. The result is negative when the
// listed titles exceed the origin.
void TF_Recebimento_Titulo_Conversao::Q_Titulo_DestinoBeforeInsert(db::DataSet& DataSet) {
    const qint64 listados = SomaCentavos(DataSet, QStringLiteral("VALOR"));
    Q_Total.Close();
    Q_Total.Open();
    valor_novo_titulo = CentavosValor(Centavos(Q_Total.FieldByName(QStringLiteral("TOTAL")).AsFloat()) - listados);
}

// Fills the new title from the current row of the work dataset, so the editor opens with the
// company, client and other shared data in place. Due dates are not set here.
void TF_Recebimento_Titulo_Conversao::Q_Titulo_DestinoAfterInsert(db::DataSet& DataSet) {
    auto campo = [&DataSet](const char* nome) -> db::Field& { return DataSet.FieldByName(QString::fromLatin1(nome)); };
    const db::Query& trabalho = cvTrabalho();
    auto origem = [&trabalho](const char* nome) { return trabalho.FieldByName(QString::fromLatin1(nome)).Value(); };
    // The number is drawn at insertion because NUMERO_TITULO repeats it. Giving up the new row
    // leaves a gap in the sequence.
    const double chave = ProximaSequencia(QStringLiteral("orbex_fin.sq_titulo_receber"));
    campo("SEQUENCIAL_TITULO_RECEBER").SetAsFloat(chave);
    // The cast to an integer matters: QString::number on a double keeps six significant digits, so
    // 1234567 would become "1.23457e+06".
    campo("NUMERO_TITULO").SetAsString(QString::number(static_cast<qint64>(chave)));
    for (const char* c : {"CODIGO_EMPRESA", "CODIGO_EMPRESA_LOCAL", "CODIGO_EMPRESA_ORIGEM"}) campo(c).SetValue(origem("CODIGO_EMPRESA"));
    campo("CODIGO_INDICE").SetValue(origem("CODIGO_INDICE"));
    campo("DATA_EMISSAO").SetValue(origem("DATA"));
    for (const char* c : {"CODIGO_CLIENTE", "CODIGO_EMPENHO", "CODIGO_REPRESENTANTE", "ID_ESPECIE_COBRANCA"}) campo(c).SetValue(origem(c));
    campo("ORIGEM").SetAsString(QStringLiteral("D"));
    for (const char* c : {"MULTA", "MORA_DIARIA", "DESCONTO", "ABATIMENTO", "DESPESAS"}) campo(c).SetAsFloat(0);
    campo("NUMERO_TITULO_BANCO").SetAsString(QStringLiteral("."));
    const QVariant promissoria = BuscaCampo(QStringLiteral("orbex_fin.especie_titulo"), QStringLiteral("descricao"),
                                            QStringLiteral("codigo_especie"), {}, QStringLiteral("NPR"));
    // The kind NPR is proposed only if the table has it; otherwise the field stays blank for the
    // user. Just the code and description are set, as the stored key is looked up in BeforePost.
    if (!promissoria.isNull()) {
        campo("CODIGO_ESPECIE").SetAsString(QStringLiteral("NPR"));
        campo("DESCRICAO_ESPECIE_TITULO").SetValue(promissoria);
    }
    // A remainder of 400.00 is proposed as it is, while one of -50.00 becomes 0, so a new title
    // never starts with a negative amount.
    campo("VALOR").SetAsFloat(valor_novo_titulo > 0 ? valor_novo_titulo : 0);
}

// Runs on each post, for new and changed titles alike. An Abort here stops the post, so the row
// remains in editing.
void TF_Recebimento_Titulo_Conversao::Q_Titulo_DestinoBeforePost(db::DataSet& DataSet) {
    auto campo = [&DataSet](const char* nome) -> db::Field& { return DataSet.FieldByName(QString::fromLatin1(nome)); };
    // The user works with CODIGO_ESPECIE, but the table stores its key. It is looked up at every
    // post so that a changed code cannot keep the former key.
    campo("SEQUENCIAL_ESPECIE_TITULO")
        .SetValue(BuscaCampo(QStringLiteral("ORBEX_FIN.ESPECIE_TITULO"), QStringLiteral("SEQUENCIAL_ESPECIE_TITULO"),
                             QStringLiteral("CODIGO_ESPECIE"), {}, campo("CODIGO_ESPECIE").Value()));
    // Without an editor the setting counts as 0. Any nonzero value selects the account wording of
    // the message, but only exactly 1 turns on the company check further down.
    const int unificado = F_Recebimento_Titulo_Conversao_Detalhe != nullptr ? F_Recebimento_Titulo_Conversao_Detalhe->plano_contas_unificado : 0;
    if (!receivables::EmpenhoDeReceita(campo("CODIGO_EMPENHO").Value())) {
        ui::MessageDlg(unificado != 0 ? QStringLiteral("A conta Contábil deve pertencer a um grupo do tipo 'Receitas' ou 'Não Operacionais' !")
                                      : QStringLiteral("O empenho deve pertencer a um grupo de empenho do tipo 'Receitas' ou 'Não Operacionais' !"),
                       ui::MsgDlgType::Error, ui::mbOK);
        db::Abort();
    }
    // A blank CODIGO_EMPENHO skips this check, and the order of the conditions spares the lookup
    // when it does not apply.
    if (unificado == 1 && !campo("CODIGO_EMPENHO").IsNull() &&
        !receivables::ContaContabilDaEmpresa(campo("CODIGO_EMPENHO").Value(), campo("CODIGO_EMPRESA").Value())) {
        ui::MessageDlg(QStringLiteral("Conta Contábil inválida, não pertencente á empresa ou não visível no Módulo Financeiro! É necessário "
                                      "configurá-la no cadastro de Plano de Contas! "),
                       ui::MsgDlgType::Error, ui::mbOK);
        db::Abort();
    }
}

void TF_Recebimento_Titulo_Conversao::B_OKClick(ui::TObject*) {
    db::Query& trabalho = cvTrabalho();
    // Refuses only when both sides are empty. If just one is, the comparison of totals below
    // decides.
    if (Q_Titulo_Destino.IsEmpty() && trabalho.IsEmpty()) {
        ui::MessageDlg(QStringLiteral("Dados inválidos ! Processo Cancelado."), ui::MsgDlgType::Error, ui::mbOK);
        db::Abort();
    }
    Q_Total.Close();
    Q_Total.Open();
    double novos = 0;
    // The walk leaves the cursor past the last row, which is why the later loop over the same
    // query begins with First again.
    for (Q_Titulo_Destino.First(); !Q_Titulo_Destino.Eof(); Q_Titulo_Destino.Next())
        novos += Q_Titulo_Destino.FieldByName(QStringLiteral("VALOR")).AsFloat();
    // An origin of 1000.00 accepts new titles of 600.00 and 400.00 but refuses 600.00 and 300.00.
    // The test comes before the transaction, so a refusal has nothing to undo.
    if (!receivables::TotaisIguais(Q_Total.FieldByName(QStringLiteral("TOTAL")).AsFloat(), novos)) {
        ui::MessageDlg(QStringLiteral("Valores do(s) Recebimento(s) e do(s) Títulos(s) não podem ser diferentes !\rProcessamento Cancelado."),
                       ui::MsgDlgType::Warning, ui::mbOK);
        db::Abort();
    }
    // The header and all its items, or nothing: a failing insert rolls the whole
    // conversion back and reaches the error window, and the dialog stays open.
    if (!db::Data_Base().InTransaction()) db::Data_Base().StartTransaction();
    try {
        // Drawn once and used by the header and each item, as this number is what ties them
        // together.
        const QVariant conversao = ProximaSequencia(QStringLiteral("orbex_fin.sq_conversao_titulo_receber"));
        db::Query cabecalho(db::Data_Base());
        cabecalho.SQL = {QStringLiteral("INSERT /*PRG# 8003*/ INTO ORBEX_FIN.CONVERSAO_TITULO_RECEBER (SEQUENCIAL_CONVERSAO, DATA, CODIGO_CLIENTE)"),
                         QStringLiteral("VALUES (:SEQUENCIAL_CONVERSAO, TRUNC(:DATA), :CODIGO_CLIENTE)")};
        cabecalho.ParamByName(QStringLiteral("SEQUENCIAL_CONVERSAO")).SetValue(conversao);
        // Date and client are read from the current work row, so this must stay ahead of the loop
        // that moves that dataset to its end. TRUNC in the statement drops the time of day.
        cabecalho.ParamByName(QStringLiteral("DATA")).SetAsDateTime(trabalho.FieldByName(QStringLiteral("DATA")).AsDateTime());
        cabecalho.ParamByName(QStringLiteral("CODIGO_CLIENTE")).SetValue(trabalho.FieldByName(QStringLiteral("CODIGO_CLIENTE")).Value());
        cabecalho.ExecSQL();
        db::Query item(db::Data_Base());
        item.SQL = {QStringLiteral("INSERT /*PRG# 8003*/ INTO ORBEX_FIN.ITEM_CONVERSAO_RECEBER"),
                    QStringLiteral("  (ID_ITEM_CONVERSAO_RECEBER, SEQUENCIAL_CONVERSAO, SEQUENCIAL_TITULO_ORIGEM, SEQUENCIAL_TITULO_DESTINO)"),
                    QStringLiteral("VALUES (nextval('orbex_fin.sq_item_conversao_receber'), :SEQUENCIAL_CONVERSAO, :ORIGEM, :DESTINO)")};
        // Each item names one title, on one side only, with null on the other. Two origin titles
        // and three new ones give five items, not six pairs.
        auto insereItem = [&](const QVariant& origem, const QVariant& destino) {
            item.ParamByName(QStringLiteral("SEQUENCIAL_CONVERSAO")).SetValue(conversao);
            item.ParamByName(QStringLiteral("ORIGEM")).SetValue(origem);
            item.ParamByName(QStringLiteral("DESTINO")).SetValue(destino);
            item.ExecSQL();
        };
        const QVariant nenhum;
        for (trabalho.First(); !trabalho.Eof(); trabalho.Next())
            insereItem(trabalho.FieldByName(QStringLiteral("SEQUENCIAL_TITULO_RECEBER")).Value(), nenhum);
        for (Q_Titulo_Destino.First(); !Q_Titulo_Destino.Eof(); Q_Titulo_Destino.Next())
            insereItem(nenhum, Q_Titulo_Destino.FieldByName(QStringLiteral("SEQUENCIAL_TITULO_RECEBER")).Value());
        db::Data_Base().Commit();
    } catch (...) {
        // The transaction is checked first because the failure may have come from the commit and
        // already ended it. The rethrow skips the refresh and the Close below.
        if (db::Data_Base().InTransaction()) db::Data_Base().Rollback();
        throw;
    }
    // Reached only after the commit, so the receipt screen is refreshed from a conversion that is
    // stored in full.
    F_Recebimento_Titulo->Reativa_Sql(this);
    Close();
}

void TF_Recebimento_Titulo_Conversao::B_CancelaClick(ui::TObject*) {
    // Rolls back what is pending before Cancelar_Operacao opens its own transaction. If that one
    // fails, its exception skips the Close and the dialog stays open.
    if (db::Data_Base().InTransaction()) db::Data_Base().Rollback();
    Cancelar_Operacao();
    Close();
}

void TF_Recebimento_Titulo_Conversao::Cancelar_Operacao() {
    // Each Delete leaves the cursor on a remaining row, so the loops run until the datasets are
    // empty; the Active test spares a closed one.
    db::Query& trabalho = cvTrabalho();
    while (trabalho.Active() && !trabalho.IsEmpty()) trabalho.Delete();
    while (Q_Titulo_Destino.Active() && !Q_Titulo_Destino.IsEmpty()) Q_Titulo_Destino.Delete();
    // The new titles saved during this conversion go again, all of them or none.
    try {
        db::Transaction transacao(db::Data_Base());
        // Sends the deletions cached by the loop above, using DeleteSQL for titles already saved.
        Q_Titulo_Destino.ApplyUpdates();
        transacao.Commit();
        // Comes after the database commit, so the cache forgets the deletions only once they are
        // final.
        Q_Titulo_Destino.CommitUpdates();
    } catch (...) {
        // Takes back the cached deletions, so the list again shows the titles that are still in
        // the database.
        Q_Titulo_Destino.CancelUpdates();
        throw;
    }
}
