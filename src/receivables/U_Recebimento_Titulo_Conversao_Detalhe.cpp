/*
 * Builds the editor of one new title and keeps each code typed in it paired with its description.
 * The constructor places the controls and binds them to the conversion dialog's DS_Titulo_Destino,
 * so the current row is the state they share. A code reaches the row by typing, or by a search
 * button or F3, which run the global search dialog through cvPesquisa. Both ways end in the exit
 * handler of that code's edit, which looks the description up again. The names in L_Empresa,
 * L_Banco and L_Cliente are plain captions, so FormShow has to fill them; the other descriptions
 * are fields of the row.
 */
#include "src/receivables/U_Recebimento_Titulo_Conversao_Detalhe.h"

#include "platform/data/Database.h"
#include "platform/data/Errors.h"
#include "platform/data/Query.h"

#include "src/forms/BaseForms.h"
#include "src/forms/C_PesquisaGlobal.h"
#include "src/frame/U_ORBEX.h"
#include "src/receivables/U_Recebimento_Titulo_Conversao.h"

// Points at the live editor: the constructor stores itself here and the destructor clears it.
TF_Recebimento_Titulo_Conversao_Detalhe* F_Recebimento_Titulo_Conversao_Detalhe = nullptr;

namespace {

// One search of the older global dialog: its statement, the column it returns, whether
// the typed words narrow it, and the company bound where the statement asks for one.
struct PesquisaConversao {
    // One statement split over several lines. A search that is narrowed by typed text carries the
    // :wordsearch parameter in it.
    QStringList sql;
    // Position of the returned column, counted from 1. The default 2 suits lists that show the
    // name and then the code; the billing species search puts the code first and passes 1.
    int coluna = 2;
    // False for the lists whose SQL has no :wordsearch, which are the title species and the
    // currency.
    bool palavras = true;
};

// Shared by the Local and Empresa searches. PERMISSAO_EMPRESA limits the list to the companies
// granted by that database function.
const PesquisaConversao kCvEmpresa{{QStringLiteral("SELECT /*PRG# 8004*/ razao_social \"Empresa\", codigo_empresa \"Código\" FROM ORBEX_FIS.Empresa"),
                                    QStringLiteral(" WHERE razao_social LIKE :wordsearch AND ORBEX.PERMISSAO_EMPRESA(codigo_empresa) = 1")}};

// Looks up the description that belongs to a code. A null or blank code gives an empty value
// without a query, so a caller that writes the result straight on clears the old description.
QVariant cvDescricao(const QString& tabela, const QString& campo, const QString& chave, const QVariant& valor) {
    if (valor.isNull() || valor.toString().trimmed().isEmpty()) return {};
    return BuscaCampo(tabela, campo, chave, {}, valor);
}

}  // namespace

// The owner supplies the data source to which the fields are bound, so it must be a live dialog
// for as long as this editor is used.
TF_Recebimento_Titulo_Conversao_Detalhe::TF_Recebimento_Titulo_Conversao_Detalhe(TF_Recebimento_Titulo_Conversao* owner)
    : TF_DetailGrid2(owner, QStringLiteral("F_Recebimento_Titulo_Conversao_Detalhe")), conversao_(owner) {
    F_Recebimento_Titulo_Conversao_Detalhe = this;
    SetCaption(QStringLiteral("Detalhes Recebimento"));
    SetClientSize(600, 560);
    QWidget* p = this;
    // A pointer into the owner, not a copy: the editor and the destination grid's dataset work on
    // the same row.
    db::DataSource* fonte = &owner->DS_Titulo_Destino;
    auto rotulo = [p](const QString& nome, const QString& caption, int left, int top) { return forms::CriaRotulo(p, nome, caption, left, top); };
    // Every edit made through this helper is bound to the destination row; setting the data source
    // in one place keeps a new field from being left unbound.
    auto campo = [&](const QString& nome, const QString& coluna, int left, int top, int width) {
        ui::TDBEdit* e = forms::CriaDBEdit(p, nome, coluna, left, top, width);
        e->SetDataSource(fonte);
        return e;
    };
    // Read-only text bound to a description field of the row. It follows the row by itself, unlike
    // the labels made by livre.
    auto texto = [&](const QString& nome, const QString& coluna, int left, int top, int width) {
        ui::TDBText* t = forms::CriaDBTexto(p, nome, coluna, left, top, width);
        t->SetDataSource(fonte);
        return t;
    };
    // A label without a data field, whose caption is set by code. Its width is fixed because a
    // long name would otherwise stretch it over the neighbouring controls.
    auto livre = [p](const QString& nome, int left, int top, int width) {
        ui::TLabel* l = forms::CriaRotulo(p, nome, {}, left, top);
        l->SetAutoSize(false);
        l->SetWidth(width);
        return l;
    };
    auto botao = [p](const QString& nome, int left, int top) { return forms::CriaBotaoPesquisa(p, nome, left, top); };
    auto data = [&](const QString& nome, const QString& coluna, int left, int top) {
        ui::TDBDateEdit* d = forms::CriaDBDateEdit(p, nome, coluna, left, top);
        d->SetDataSource(fonte);
        return d;
    };

    Label1 = rotulo(QStringLiteral("Label1"), QStringLiteral("Local"), 12, 48);
    DBEdit1 = campo(QStringLiteral("DBEdit1"), QStringLiteral("CODIGO_EMPRESA_LOCAL"), 12, 64, 60);
    b_local = botao(QStringLiteral("b_local"), 74, 63);
    DBText1 = texto(QStringLiteral("DBText1"), QStringLiteral("RAZAO_SOCIAL_EMPRESA_ORIGEM"), 102, 67, 200);
    Label2 = rotulo(QStringLiteral("Label2"), QStringLiteral("Empresa"), 310, 48);
    DBEdit2 = campo(QStringLiteral("DBEdit2"), QStringLiteral("CODIGO_EMPRESA"), 310, 64, 60);
    b_empresa = botao(QStringLiteral("b_empresa"), 372, 63);
    L_Empresa = livre(QStringLiteral("L_Empresa"), 400, 67, 190);
    Label3 = rotulo(QStringLiteral("Label3"), QStringLiteral("Chave"), 12, 92);
    DBText3 = texto(QStringLiteral("DBText3"), QStringLiteral("SEQUENCIAL_TITULO_RECEBER"), 12, 111, 90);
    Label4 = rotulo(QStringLiteral("Label4"), QStringLiteral("Número"), 110, 92);
    DBEdit4 = campo(QStringLiteral("DBEdit4"), QStringLiteral("NUMERO_TITULO"), 110, 108, 120);
    Label5 = rotulo(QStringLiteral("Label5"), QStringLiteral("Espécie"), 240, 92);
    DBEdit5 = campo(QStringLiteral("DBEdit5"), QStringLiteral("CODIGO_ESPECIE"), 240, 108, 50);
    b_especie = botao(QStringLiteral("b_especie"), 292, 107);
    DBText5 = texto(QStringLiteral("DBText5"), QStringLiteral("DESCRICAO_ESPECIE_TITULO"), 320, 111, 270);
    Label6 = rotulo(QStringLiteral("Label6"), QStringLiteral("Cliente"), 12, 136);
    DBEdit6 = campo(QStringLiteral("DBEdit6"), QStringLiteral("CODIGO_CLIENTE"), 12, 152, 70);
    // The client can't be changed here, since a conversion concerns one client's titles. The
    // button-face colour shows the field as locked.
    DBEdit6->SetReadOnly(true);
    DBEdit6->SetColor(ui::clBtnFace);
    // Filled by FormShow alone, which is enough because the client code is read-only.
    L_Cliente = livre(QStringLiteral("L_Cliente"), 90, 155, 500);
    Label7 = rotulo(QStringLiteral("Label7"), QStringLiteral("Empenho"), 12, 180);
    DBEdit7 = campo(QStringLiteral("DBEdit7"), QStringLiteral("CODIGO_EMPENHO"), 12, 196, 70);
    b_empenho = botao(QStringLiteral("b_empenho"), 84, 195);
    DBText7 = texto(QStringLiteral("DBText7"), QStringLiteral("DESCRICAO_EMPENHO"), 112, 199, 478);
    Label8 = rotulo(QStringLiteral("Label8"), QStringLiteral("Agente"), 12, 224);
    DBEdit8 = campo(QStringLiteral("DBEdit8"), QStringLiteral("CODIGO_REPRESENTANTE"), 12, 240, 70);
    b_representante = botao(QStringLiteral("b_representante"), 84, 239);
    DBText8 = texto(QStringLiteral("DBText8"), QStringLiteral("RAZAO_SOCIAL_REPRESENTANTE"), 112, 243, 478);
    Label9 = rotulo(QStringLiteral("Label9"), QStringLiteral("Espécie Cobrança"), 12, 268);
    DBEdit9 = campo(QStringLiteral("DBEdit9"), QStringLiteral("ID_ESPECIE_COBRANCA"), 12, 284, 70);
    b_especie_cobranca = botao(QStringLiteral("b_especie_cobranca"), 84, 283);
    DBText9 = texto(QStringLiteral("DBText9"), QStringLiteral("DESCRICAO_ESPECIE_COBRANCA"), 112, 287, 200);
    Label10 = rotulo(QStringLiteral("Label10"), QStringLiteral("Banco"), 320, 268);
    DBEdit10 = campo(QStringLiteral("DBEdit10"), QStringLiteral("CODIGO_BANCO"), 320, 284, 50);
    b_banco = botao(QStringLiteral("b_banco"), 372, 283);
    L_Banco = livre(QStringLiteral("L_Banco"), 400, 287, 190);
    Label11 = rotulo(QStringLiteral("Label11"), QStringLiteral("Moeda"), 12, 312);
    DBEdit11 = campo(QStringLiteral("DBEdit11"), QStringLiteral("CODIGO_INDICE"), 12, 328, 50);
    b_indice = botao(QStringLiteral("b_indice"), 64, 327);
    DBText11 = texto(QStringLiteral("DBText11"), QStringLiteral("DESCRICAO_INDICE"), 92, 331, 200);
    Label12 = rotulo(QStringLiteral("Label12"), QStringLiteral("Emissão"), 12, 356);
    DBDateEdit1 = data(QStringLiteral("DBDateEdit1"), QStringLiteral("DATA_EMISSAO"), 12, 372);
    Label13 = rotulo(QStringLiteral("Label13"), QStringLiteral("Vencimento Original"), 132, 356);
    DBDateEdit2 = data(QStringLiteral("DBDateEdit2"), QStringLiteral("DATA_VENCIMENTO_ORIGINAL"), 132, 372);
    Label14 = rotulo(QStringLiteral("Label14"), QStringLiteral("Vencimento"), 252, 356);
    DBDateEdit3 = data(QStringLiteral("DBDateEdit3"), QStringLiteral("DATA_VENCIMENTO"), 252, 372);
    Label15 = rotulo(QStringLiteral("Label15"), QStringLiteral("Valor"), 372, 356);
    DBEdit15 = campo(QStringLiteral("DBEdit15"), QStringLiteral("VALOR"), 372, 372, 110);
    Label16 = rotulo(QStringLiteral("Label16"), QStringLiteral("Multa"), 12, 400);
    DBEdit16 = campo(QStringLiteral("DBEdit16"), QStringLiteral("MULTA"), 12, 416, 90);
    Label17 = rotulo(QStringLiteral("Label17"), QStringLiteral("Mora Diária"), 112, 400);
    DBEdit17 = campo(QStringLiteral("DBEdit17"), QStringLiteral("MORA_DIARIA"), 112, 416, 90);
    Label18 = rotulo(QStringLiteral("Label18"), QStringLiteral("Desconto"), 212, 400);
    DBEdit18 = campo(QStringLiteral("DBEdit18"), QStringLiteral("DESCONTO"), 212, 416, 90);
    Label19 = rotulo(QStringLiteral("Label19"), QStringLiteral("%  até"), 312, 400);
    DBDateEdit4 = data(QStringLiteral("DBDateEdit4"), QStringLiteral("DATA_DESCONTO"), 312, 416);
    Label20 = rotulo(QStringLiteral("Label20"), QStringLiteral("Despesas"), 432, 400);
    DBEdit20 = campo(QStringLiteral("DBEdit20"), QStringLiteral("DESPESAS"), 432, 416, 90);
    Label21 = rotulo(QStringLiteral("Label21"), QStringLiteral("Nº Título Banco"), 12, 444);
    DBEdit21 = campo(QStringLiteral("DBEdit21"), QStringLiteral("NUMERO_TITULO_BANCO"), 12, 460, 150);
    Label22 = rotulo(QStringLiteral("Label22"), QStringLiteral("Observação"), 172, 444);
    DBMemo1 = new ui::TDBMemo(p, QStringLiteral("DBMemo1"));
    DBMemo1->SetBounds(172, 460, 418, 88);
    DBMemo1->SetDataSource(fonte);
    DBMemo1->SetDataField(QStringLiteral("OBSERVACAO"));
    DBMemo1->SetMaxLength(1024);

    // FormShow sets this again before it calls the base version.
    FirstTabField = DBEdit1;
    // Ties each search button to its method. The position in this table matters, because
    // camposPesquisa below is read with the same index.
    const std::pair<ui::TSpeedButton*, void (TF_Recebimento_Titulo_Conversao_Detalhe::*)(ui::TObject*)> pesquisas[] = {
        {b_local, &TF_Recebimento_Titulo_Conversao_Detalhe::b_localClick},
        {b_empresa, &TF_Recebimento_Titulo_Conversao_Detalhe::b_empresaClick},
        {b_especie, &TF_Recebimento_Titulo_Conversao_Detalhe::b_especieClick},
        {b_empenho, &TF_Recebimento_Titulo_Conversao_Detalhe::b_empenhoClick},
        {b_representante, &TF_Recebimento_Titulo_Conversao_Detalhe::b_representanteClick},
        {b_especie_cobranca, &TF_Recebimento_Titulo_Conversao_Detalhe::b_especie_cobrancaClick},
        {b_banco, &TF_Recebimento_Titulo_Conversao_Detalhe::b_bancoClick},
        {b_indice, &TF_Recebimento_Titulo_Conversao_Detalhe::b_indiceClick},
    };
    // Must keep the order and length of pesquisas. Index 4, for instance, pairs DBEdit8 with
    // b_representante; a row added to one table alone would make F3 open the wrong search or read
    // past the end.
    const ui::TDBEdit* camposPesquisa[] = {DBEdit1, DBEdit2, DBEdit5, DBEdit7, DBEdit8, DBEdit9, DBEdit10, DBEdit11};
    for (std::size_t i = 0; i < std::size(pesquisas); ++i) {
        ui::TSpeedButton* b = pesquisas[i].first;
        auto metodo = pesquisas[i].second;
        // The method pointer is captured by value, because the loop variable is gone by the time
        // the button is clicked.
        b->OnClick = [this, metodo](ui::TObject* s) { (this->*metodo)(s); };
        // The array holds pointers to const although the edits themselves are not const, so the
        // cast merely allows the handler to be installed. F3 does the same as the button and
        // respects its enabled state.
        const_cast<ui::TDBEdit*>(camposPesquisa[i])->OnKeyDown = [this, b, metodo](ui::TObject* s, int& k, ui::TShiftState) {
            if (k == ui::VK_F3 && b->Enabled()) (this->*metodo)(s);
        };
    }
    // Leaving a code field refreshes its description. The search methods call the same handlers
    // after a choice, so typing and searching give the same result.
    DBEdit1->OnExit = [this](ui::TObject* s) { DBEdit1Exit(s); };
    DBEdit2->OnExit = [this](ui::TObject* s) { DBEdit2Exit(s); };
    DBEdit5->OnExit = [this](ui::TObject* s) { DBEdit5Exit(s); };
    DBEdit7->OnExit = [this](ui::TObject* s) { DBEdit7Exit(s); };
    DBEdit8->OnExit = [this](ui::TObject* s) { DBEdit8Exit(s); };
    DBEdit9->OnExit = [this](ui::TObject* s) { DBEdit9Exit(s); };
    DBEdit10->OnExit = [this](ui::TObject* s) { DBEdit10Exit(s); };
    DBEdit11->OnExit = [this](ui::TObject* s) { DBEdit11Exit(s); };
    // The last three handlers are not lookups: the first copies the due date on a new title, the
    // other two open and close the discount date according to the discount.
    DBDateEdit2->OnExit = [this](ui::TObject* s) { DBDateEdit2Exit(s); };
    DBEdit18->OnEnter = [this](ui::TObject* s) { DBEdit18Enter(s); };
    DBDateEdit4->OnEnter = [this](ui::TObject* s) { DBDateEdit4Enter(s); };
}

TF_Recebimento_Titulo_Conversao_Detalhe::~TF_Recebimento_Titulo_Conversao_Detalhe() {
    // Another editor may have replaced the global pointer meanwhile, so it is cleared only if it
    // still names this one.
    if (F_Recebimento_Titulo_Conversao_Detalhe == this) F_Recebimento_Titulo_Conversao_Detalhe = nullptr;
}

// Prepares what the data binding doesn't do by itself: captions held in plain labels, the wording
// of the account field and the currency mask of the amounts.
void TF_Recebimento_Titulo_Conversao_Detalhe::FormShow(ui::TObject* Sender) {
    FirstTabField = DBEdit1;
    TF_DetailGrid2::FormShow(Sender);
    const db::Query& titulo = *MainTable;
    L_Cliente->SetCaption(cvDescricao(QStringLiteral("ORBEX_FIN.CLIENTE"), QStringLiteral("RAZAO_SOCIAL"), QStringLiteral("CODIGO_CLIENTE"),
                                      titulo.FieldByName(QStringLiteral("CODIGO_CLIENTE")).Value())
                              .toString());
    // A missing setting converts to 0 and so gives the separate "Empenho" wording. The value is
    // kept for b_empenhoClick, which passes it to its statement.
    plano_contas_unificado = BuscaConfiguracao(QStringLiteral("plano_contas_unificado")).toInt();
    Label7->SetCaption(plano_contas_unificado != 0 ? QStringLiteral("Conta Contábil") : QStringLiteral("Empenho"));
    // The exit handlers are run by hand, as no field has been left yet. The first two fill labels;
    // the one for DBEdit11 also sets the amounts' display mask, and it writes the currency
    // description only if the row is being edited.
    DBEdit2Exit(DBEdit2);
    DBEdit10Exit(DBEdit10);
    DBEdit11Exit(DBEdit11);
}

namespace {

// Runs a search and puts its value into the editor's field; false when the user
// cancelled.
bool cvPesquisa(db::Query& titulo, const PesquisaConversao& pesquisa, const QString& campo,
                const std::function<void(db::Query&)>& parametros = {}) {
    // This query belongs to the global dialog and is shared by the searches here, so it is closed
    // and given a new statement, column and word setting on each call.
    db::Query& q = F_PesquisaGlobal->Query;
    q.Close();
    q.SQL = pesquisa.sql;
    // Parameters are bound after the statement is assigned, because they are looked up by the
    // names that occur in it.
    if (parametros) parametros(q);
    F_PesquisaGlobal->ResultField = pesquisa.coluna;
    F_PesquisaGlobal->WordSearch = pesquisa.palavras;
    const QVariant valor = F_PesquisaGlobal->Open();
    // A null result means nothing was chosen. The row is left untouched and isn't put into edit
    // state.
    if (valor.isNull()) return false;
    // A row already in insert or edit state stays as it is; a browsed row must enter edit state
    // before a field can be set.
    if (!forms::EmEdicao(titulo)) titulo.Edit();
    titulo.FieldByName(campo).SetValue(valor);
    return true;
}

}  // namespace

// A value set by code does not make the user leave the field, so the exit handler is called
// directly to refresh the company name.
void TF_Recebimento_Titulo_Conversao_Detalhe::b_localClick(ui::TObject* Sender) {
    if (cvPesquisa(*MainTable, kCvEmpresa, QStringLiteral("CODIGO_EMPRESA_LOCAL"))) DBEdit1Exit(Sender);
}

// The same company list as for Local, stored in the title's own company; DBEdit2Exit then updates
// L_Empresa.
void TF_Recebimento_Titulo_Conversao_Detalhe::b_empresaClick(ui::TObject* Sender) {
    if (cvPesquisa(*MainTable, kCvEmpresa, QStringLiteral("CODIGO_EMPRESA"))) DBEdit2Exit(Sender);
}

void TF_Recebimento_Titulo_Conversao_Detalhe::b_especieClick(ui::TObject* Sender) {
    // The whole species list is shown in description order. It takes no search words, so the last
    // member is false.
    const PesquisaConversao especie{{QStringLiteral("SELECT /*PRG# 8004*/ descricao \"Descrição\", Codigo_especie \"Código\""),
                                     QStringLiteral("  FROM ORBEX_FIN.ESPECIE_TITULO ORDER BY descricao")},
                                    2,
                                    false};
    if (cvPesquisa(*MainTable, especie, QStringLiteral("CODIGO_ESPECIE"))) DBEdit5Exit(Sender);
}

// Offers entries of group types 'R' and 'I' that match the typed words. If UNIFICADO is other than
// 1, the first half of the OR is true and the account conditions have no effect.
void TF_Recebimento_Titulo_Conversao_Detalhe::b_empenhoClick(ui::TObject* Sender) {
    // With the unified chart only leaf accounting accounts of the title's company (or its
    // head office) are offered.
    const PesquisaConversao empenho{
        {QStringLiteral("SELECT /*PRG# 8004*/ EMPENHO.DESCRICAO \"Descrição\", EMPENHO.CODIGO_EMPENHO \"Código\""),
         QStringLiteral("  FROM ORBEX_GER.EMPENHO EMPENHO"),
         QStringLiteral("  JOIN ORBEX_GER.GRUPO_EMPENHO G ON G.CODIGO_GRUPO_EMPENHO = EMPENHO.CODIGO_GRUPO_EMPENHO"),
         QStringLiteral(" WHERE G.TIPO IN ('R', 'I') AND EMPENHO.DESCRICAO LIKE :wordsearch"),
         QStringLiteral("   AND (:UNIFICADO <> 1 OR EMPENHO.CODIGO_EMPENHO IN (SELECT C.CONTA FROM ORBEX_FIS.CONTA_CONTABIL C"),
         QStringLiteral("        WHERE ORBEX_FIN.PERTENCE_EMPRESA(C.CODIGO_EMPRESA, :CODIGO_EMPRESA)"),
         QStringLiteral("          AND ORBEX_FIS.PKG_CONTA_CONTABIL__POSSUI_FILHOS(C.CONTA) = 0))"),
         QStringLiteral(" ORDER BY 2")}};
    db::Query& titulo = *MainTable;
    // The company is read from the row when the search starts, so a company changed a moment ago
    // already decides which accounts are offered. The lambda runs inside cvPesquisa, which makes
    // capturing titulo by reference valid.
    const bool escolheu = cvPesquisa(titulo, empenho, QStringLiteral("CODIGO_EMPENHO"), [this, &titulo](db::Query& q) {
        q.ParamByName(QStringLiteral("UNIFICADO")).SetAsInteger(plano_contas_unificado);
        q.ParamByName(QStringLiteral("CODIGO_EMPRESA")).SetValue(titulo.FieldByName(QStringLiteral("CODIGO_EMPRESA")).Value());
    });
    if (escolheu) DBEdit7Exit(Sender);
}

void TF_Recebimento_Titulo_Conversao_Detalhe::b_representanteClick(ui::TObject* Sender) {
    // The name comes from a database function. The inner select gives it an alias, so that the
    // outer WHERE can filter on that alias.
    const PesquisaConversao agente{
        {QStringLiteral("SELECT /*PRG# 8004*/ * FROM (SELECT ORBEX_FIN.DESCRICAO_REPRESENTANTE(codigo_representante) \"Razão Social\","),
         QStringLiteral("       codigo_representante \"Código\" FROM ORBEX_FIN.Representante) R"),
         QStringLiteral(" WHERE \"Razão Social\" LIKE :wordsearch")}};
    if (cvPesquisa(*MainTable, agente, QStringLiteral("CODIGO_REPRESENTANTE"))) DBEdit8Exit(Sender);
}

void TF_Recebimento_Titulo_Conversao_Detalhe::b_especie_cobrancaClick(ui::TObject* Sender) {
    // The code is the first column in this list, so coluna is 1 instead of the default 2.
    const PesquisaConversao cobranca{{QStringLiteral("SELECT /*PRG# 8004*/ ID_ESPECIE_COBRANCA \"Código\", DESCRICAO \"Descrição\""),
                                      QStringLiteral("  FROM ORBEX_FIN.ESPECIE_COBRANCA WHERE DESCRICAO LIKE :wordsearch")},
                                     1};
    if (cvPesquisa(*MainTable, cobranca, QStringLiteral("ID_ESPECIE_COBRANCA"))) DBEdit9Exit(Sender);
}

void TF_Recebimento_Titulo_Conversao_Detalhe::b_bancoClick(ui::TObject* Sender) {
    // Uses the defaults: the name is searched and column 2, the bank code, is returned.
    const PesquisaConversao banco{{QStringLiteral("SELECT /*PRG# 8004*/ Nome \"Nome\", codigo_banco \"Código\" FROM ORBEX_FIN.Banco"),
                                   QStringLiteral(" WHERE Nome LIKE :wordsearch")}};
    if (cvPesquisa(*MainTable, banco, QStringLiteral("CODIGO_BANCO"))) DBEdit10Exit(Sender);
}

void TF_Recebimento_Titulo_Conversao_Detalhe::b_indiceClick(ui::TObject* Sender) {
    // Currencies are listed whole, without search words. The exit handler called below also
    // applies the chosen currency's mask to the amounts.
    const PesquisaConversao moeda{{QStringLiteral("SELECT /*PRG# 8004*/ descricao \"Descricao\", codigo_indice \"Código\" FROM ORBEX_FIN.Indice")},
                                  2,
                                  false};
    if (cvPesquisa(*MainTable, moeda, QStringLiteral("CODIGO_INDICE"))) DBEdit11Exit(Sender);
}

// Writes the local company's name into the row. Outside insert or edit state the field can't be
// written, and merely tabbing through must not start an edit, so it returns.
void TF_Recebimento_Titulo_Conversao_Detalhe::DBEdit1Exit(ui::TObject*) {
    db::Query& titulo = *MainTable;
    if (!forms::EmEdicao(titulo)) return;
    titulo.FieldByName(QStringLiteral("RAZAO_SOCIAL_EMPRESA_ORIGEM"))
        .SetValue(cvDescricao(QStringLiteral("ORBEX_FIS.EMPRESA"), QStringLiteral("Razao_Social"), QStringLiteral("CODIGO_EMPRESA"),
                              titulo.FieldByName(QStringLiteral("CODIGO_EMPRESA_LOCAL")).Value()));
}

// The name goes to a label and not into the row, so no edit state is needed and FormShow can call
// this while browsing.
void TF_Recebimento_Titulo_Conversao_Detalhe::DBEdit2Exit(ui::TObject*) {
    L_Empresa->SetCaption(cvDescricao(QStringLiteral("ORBEX_FIS.EMPRESA"), QStringLiteral("Razao_Social"), QStringLiteral("CODIGO_EMPRESA"),
                                      MainTable->FieldByName(QStringLiteral("CODIGO_EMPRESA")).Value())
                              .toString());
}

// Refreshes the species description only while the row is being edited. An emptied code empties
// the description, because cvDescricao returns an empty value for it.
void TF_Recebimento_Titulo_Conversao_Detalhe::DBEdit5Exit(ui::TObject*) {
    db::Query& titulo = *MainTable;
    if (!forms::EmEdicao(titulo)) return;
    titulo.FieldByName(QStringLiteral("DESCRICAO_ESPECIE_TITULO"))
        .SetValue(cvDescricao(QStringLiteral("ORBEX_FIN.ESPECIE_TITULO"), QStringLiteral("DESCRICAO"), QStringLiteral("CODIGO_ESPECIE"),
                              titulo.FieldByName(QStringLiteral("CODIGO_ESPECIE")).Value()));
}

// Looks up the description of the empenho or account code; an empty code ends here without a
// lookup.
void TF_Recebimento_Titulo_Conversao_Detalhe::DBEdit7Exit(ui::TObject*) {
    db::Query& titulo = *MainTable;
    if (!forms::EmEdicao(titulo) || titulo.FieldByName(QStringLiteral("CODIGO_EMPENHO")).IsNull()) return;
    titulo.FieldByName(QStringLiteral("DESCRICAO_EMPENHO"))
        .SetValue(cvDescricao(QStringLiteral("ORBEX_GER.EMPENHO"), QStringLiteral("DESCRICAO"), QStringLiteral("CODIGO_EMPENHO"),
                              titulo.FieldByName(QStringLiteral("CODIGO_EMPENHO")).Value()));
}

// The name is not a plain column: the expression passed as the field calls a database function on
// the agent's code.
void TF_Recebimento_Titulo_Conversao_Detalhe::DBEdit8Exit(ui::TObject*) {
    db::Query& titulo = *MainTable;
    if (!forms::EmEdicao(titulo)) return;
    titulo.FieldByName(QStringLiteral("RAZAO_SOCIAL_REPRESENTANTE"))
        .SetValue(cvDescricao(QStringLiteral("ORBEX_FIN.REPRESENTANTE"), QStringLiteral("ORBEX_FIN.DESCRICAO_REPRESENTANTE(CODIGO_REPRESENTANTE)"),
                              QStringLiteral("CODIGO_REPRESENTANTE"), titulo.FieldByName(QStringLiteral("CODIGO_REPRESENTANTE")).Value()));
}

// Unlike the handlers for local company, species and agent, this one puts a browsed row into edit
// state itself. A null code returns first, so passing through an empty field doesn't start an
// edit.
void TF_Recebimento_Titulo_Conversao_Detalhe::DBEdit9Exit(ui::TObject*) {
    db::Query& titulo = *MainTable;
    const QVariant especie = titulo.FieldByName(QStringLiteral("ID_ESPECIE_COBRANCA")).Value();
    if (especie.isNull()) return;
    if (!forms::EmEdicao(titulo)) titulo.Edit();
    titulo.FieldByName(QStringLiteral("DESCRICAO_ESPECIE_COBRANCA"))
        .SetValue(cvDescricao(QStringLiteral("ORBEX_FIN.ESPECIE_COBRANCA"), QStringLiteral("DESCRICAO"), QStringLiteral("ID_ESPECIE_COBRANCA"),
                              especie));
}

// Like the company name, the bank's name is shown in a label, so this works in any state of the
// row; an empty code blanks the caption.
void TF_Recebimento_Titulo_Conversao_Detalhe::DBEdit10Exit(ui::TObject*) {
    L_Banco->SetCaption(cvDescricao(QStringLiteral("ORBEX_FIN.BANCO"), QStringLiteral("NOME"), QStringLiteral("CODIGO_BANCO"),
                                    MainTable->FieldByName(QStringLiteral("CODIGO_BANCO")).Value())
                            .toString());
}

// Does two things with different conditions: the description is stored only in insert or edit
// state, while the mask is applied even when browsing, since it changes the display and not the
// data.
void TF_Recebimento_Titulo_Conversao_Detalhe::DBEdit11Exit(ui::TObject*) {
    db::Query& titulo = *MainTable;
    const QVariant indice = titulo.FieldByName(QStringLiteral("CODIGO_INDICE")).Value();
    if (forms::EmEdicao(titulo))
        titulo.FieldByName(QStringLiteral("DESCRICAO_INDICE"))
            .SetValue(cvDescricao(QStringLiteral("ORBEX_FIN.INDICE"), QStringLiteral("DESCRICAO"), QStringLiteral("CODIGO_INDICE"), indice));
    // The amounts are shown in the title's currency; an index without a mask of its own
    // keeps the amounts' usual format.
    const QString mascara =
        cvDescricao(QStringLiteral("ORBEX_FIN.INDICE"), QStringLiteral("MASCARA"), QStringLiteral("CODIGO_INDICE"), indice).toString();
    if (mascara.isEmpty()) return;
    // The mask applies to the fields of the shared dataset, so whatever else displays VALOR, MULTA
    // or DESPESAS from it follows the same format.
    titulo.FieldByName(QStringLiteral("VALOR")).DisplayFormat = mascara;
    for (const char* c : {"MULTA", "DESPESAS"}) titulo.FieldByName(QString::fromLatin1(c)).DisplayFormat = mascara;
}

// On a new title the due date starts equal to the original due date. An existing title keeps its
// own due date, because any state but Insert returns at once.
void TF_Recebimento_Titulo_Conversao_Detalhe::DBDateEdit2Exit(ui::TObject*) {
    db::Query& titulo = *MainTable;
    if (titulo.State() != db::DataSetState::Insert) return;
    titulo.FieldByName(QStringLiteral("DATA_VENCIMENTO")).SetValue(titulo.FieldByName(QStringLiteral("DATA_VENCIMENTO_ORIGINAL")).Value());
    // With the due date just copied, its edit is disabled and the focus goes on to the currency
    // field. CanFocus guards against focusing a control that can't take it.
    DBDateEdit3->SetEnabled(false);
    if (DBEdit11->CanFocus()) DBEdit11->SetFocus();
}

// Opens the discount date as soon as the user enters the discount. DBDateEdit4Enter closes it
// again if the discount is still 0.
void TF_Recebimento_Titulo_Conversao_Detalhe::DBEdit18Enter(ui::TObject*) { DBDateEdit4->SetEnabled(true); }

// A discount date makes sense only with a discount. For a discount of 5 the handler returns and
// the date can be typed; for 0 the date is cleared, the field disabled and the focus sent on to
// DBEdit20.
void TF_Recebimento_Titulo_Conversao_Detalhe::DBDateEdit4Enter(ui::TObject*) {
    db::Query& titulo = *MainTable;
    if (titulo.FieldByName(QStringLiteral("DESCONTO")).AsFloat() != 0) return;
    if (!forms::EmEdicao(titulo)) titulo.Edit();
    titulo.FieldByName(QStringLiteral("DATA_DESCONTO")).Clear();
    DBDateEdit4->SetEnabled(false);
    if (DBEdit20->CanFocus()) DBEdit20->SetFocus();
}
