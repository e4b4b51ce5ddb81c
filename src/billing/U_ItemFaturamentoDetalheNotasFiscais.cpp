/*
 * Edits one invoice line of a settlement together with the cattle species lines beneath it. The
 * invoice row is not held here: Linha() hands out the settlement detail's query and the bound
 * controls use its data source, while the species rows live in this form's own cached query. The
 * type drives the screen: cxDBRadioTipoNotaClick applies the rules of the chosen type, and
 * DBLookupComboBox1CloseUp then settles the access key by document model. B_GravaClick compares
 * the invoice value with the species rows before saving, as does FormCloseQuery unless the user
 * leaves through B_Sair.
 */
#include "src/billing/U_ItemFaturamentoDetalheNotasFiscais.h"

#include <QDate>

#include <cmath>
#include <initializer_list>

#include "platform/data/Database.h"
#include "platform/data/Errors.h"
#include "platform/ui/Dialogs.h"

#include "src/billing/AcertoNotaFiscalRegras.h"
#include "src/billing/U_FaturamentoDetalhe.h"
#include "src/billing/U_FaturamentoEntrada.h"
#include "src/billing/U_ItemFaturamentoDetalhe.h"
#include "src/billing/U_ItemFaturamentoDetalheNotasFiscaisEspecieComplemento.h"
#include "src/forms/BaseForms.h"
#include "src/forms/C_PesquisaGlobal5.h"
#include "src/frame/Rotinas.h"
#include "src/frame/U_ORBEX.h"
#include "src/frame/U_ORBEX_Controles.h"
#include "src/frame/U_ORBEX_Texto.h"

// Points at the form built last; null before the first one is built and again once that last one
// is destroyed.
TF_ItemFaturamentoDetalheNotasFiscais* F_ItemFaturamentoDetalheNotasFiscais = nullptr;

namespace {

const QString kAtencaoNotas = QStringLiteral("Atenção");

// A key the search statement carries as an integer the program formatted (the search
// dialog binds only the words the user types).
QString notasChaveSql(const QVariant& valor) {
    // The text must be a bare integer to fit into the SQL: 1234.0 becomes 1234, with no decimal
    // point or exponent. A null value becomes 0.
    return QString::number(static_cast<qint64>(std::llround(valor.toDouble())));
}

// Takes a plain literal so that a loop can run over several column names, as
// cxDBRadioTipoNotaClick and b_NumeroNotaClick do when they clear a group of fields.
db::Field& notasCampo(db::DataSet& d, const char* nome) { return d.FieldByName(QString::fromLatin1(nome)); }

}  // namespace

// Keeps detalhe by reference, so the settlement detail must outlive this form. The queries are set
// up first, then the controls, then the events that tie them together; nothing is opened here,
// since FormShow does that for the line being shown.
TF_ItemFaturamentoDetalheNotasFiscais::TF_ItemFaturamentoDetalheNotasFiscais(TF_ItemFaturamentoDetalhe& detalhe,
                                                                             QWidget* owner)
    : TF_DetailGrid5(owner, QStringLiteral("F_ItemFaturamentoDetalheNotasFiscais")),
      Q_ModeloDocumento(db::Data_Base()),
      Q_AcertoEspecieComplemento(db::Data_Base()),
      UPD_AcertoEspecieComplemento(db::Data_Base()),
      detalhe_(detalhe) {
    SetCaption(QStringLiteral("Detalhes do Acerto - Notas Fiscais"));
    F_ItemFaturamentoDetalheNotasFiscais = this;

    Q_ModeloDocumento.Name = QStringLiteral("Q_ModeloDocumento");
    // A fixed list instead of a table. CODIGO is the value stored in MODELO_DOCUMENTO_FISCAL and
    // differs from the fiscal model in the text: model 55 is stored as 5 and model 01 as 6. The
    // handlers below compare with and write 4 and 5 directly, so these two codes must not be
    // renumbered.
    Q_ModeloDocumento.SQL = {
        QStringLiteral("SELECT 1 CODIGO, '1B - Nota Fiscal Avulsa' DESCRICAO FROM DUAL UNION ALL"),
        QStringLiteral("SELECT 4, '04 - Nota Fiscal de Produtor' FROM DUAL UNION ALL"),
        QStringLiteral("SELECT 5, '55 - Nota Fiscal Eletrônica' FROM DUAL UNION ALL"),
        QStringLiteral("SELECT 6, '01 - Nota Fiscal Modelo 1' FROM DUAL"),
    };
    Q_AcertoEspecieComplemento.Name = QStringLiteral("Q_AcertoEspecieComplemento");
    Q_AcertoEspecieComplemento.SQL = {
        QStringLiteral("SELECT /*PRG# 3331*/ AEC.ID_ACERTO_ESPECIE_COMPLEMENTO, AEC.ID_ACERTO, AEC.ID_ESPECIE_GADO,"),
        QStringLiteral("       AEC.QUANTIDADE, AEC.VALOR_UNITARIO, AEC.VALOR_TOTAL, AEC.ID_ACERTO_NOTA_FISCAL,"),
        QStringLiteral("       EG.DESCRICAO DESCRICAO_ESPECIE"),
        QStringLiteral("  FROM orbex_pec.acerto_especie_complemento AEC"),
        QStringLiteral("  LEFT JOIN ORBEX_PEC.ESPECIE_GADO EG ON EG.ID_ESPECIE_GADO = AEC.ID_ESPECIE_GADO"),
        QStringLiteral(" WHERE AEC.ID_ACERTO = :ID_ACERTO"),
        QStringLiteral("   AND AEC.ID_ACERTO_NOTA_FISCAL = :ID_ACERTO_NOTA_FISCAL"),
        QStringLiteral(" ORDER BY AEC.ID_ACERTO_ESPECIE_COMPLEMENTO"),
    };
    // The SELECT joins ESPECIE_GADO to show the description, so the rows are written through the
    // statements of the update object, which name the columns of acerto_especie_complemento and
    // leave DESCRICAO_ESPECIE out.
    Q_AcertoEspecieComplemento.CachedUpdates = true;
    Q_AcertoEspecieComplemento.UpdateObject = &UPD_AcertoEspecieComplemento;
    UPD_AcertoEspecieComplemento.InsertSQL = {
        QStringLiteral("insert into orbex_pec.acerto_especie_complemento"),
        QStringLiteral("  (ID_ACERTO_ESPECIE_COMPLEMENTO, ID_ACERTO, ID_ESPECIE_GADO, QUANTIDADE, VALOR_UNITARIO, VALOR_TOTAL,"),
        QStringLiteral("   ID_ACERTO_NOTA_FISCAL)"),
        QStringLiteral("values"),
        QStringLiteral("  (:ID_ACERTO_ESPECIE_COMPLEMENTO, :ID_ACERTO, :ID_ESPECIE_GADO, :QUANTIDADE, :VALOR_UNITARIO,"),
        QStringLiteral("   :VALOR_TOTAL, :ID_ACERTO_NOTA_FISCAL)"),
    };
    // ID_ACERTO and ID_ACERTO_NOTA_FISCAL are not in the SET list: editing a species row cannot
    // move it to another invoice. The OLD_ parameter finds the row by the key it had before the
    // edit.
    UPD_AcertoEspecieComplemento.ModifySQL = {
        QStringLiteral("update orbex_pec.acerto_especie_complemento"),
        QStringLiteral("   set ID_ESPECIE_GADO = :ID_ESPECIE_GADO, QUANTIDADE = :QUANTIDADE,"),
        QStringLiteral("       VALOR_UNITARIO = :VALOR_UNITARIO, VALOR_TOTAL = :VALOR_TOTAL"),
        QStringLiteral(" where ID_ACERTO_ESPECIE_COMPLEMENTO = :OLD_ID_ACERTO_ESPECIE_COMPLEMENTO"),
    };
    UPD_AcertoEspecieComplemento.DeleteSQL = {
        QStringLiteral("delete from orbex_pec.acerto_especie_complemento"),
        QStringLiteral(" where ID_ACERTO_ESPECIE_COMPLEMENTO = :OLD_ID_ACERTO_ESPECIE_COMPLEMENTO"),
    };

    // Has to come before the event assignments below, which dereference the controls it creates.
    CriaComponentes();

    OnCloseQuery = [this](ui::TObject* s, bool& c) { FormCloseQuery(s, c); };
    OnDestroy = [this](ui::TObject* s) { FormDestroy(s); };
    cxDBRadioTipoNota->OnClick = [this](ui::TObject* s) { cxDBRadioTipoNotaClick(s); };
    DBLookupComboBox1->OnCloseUp = [this](ui::TObject* s) { DBLookupComboBox1CloseUp(s); };
    DBLookupComboBox1->OnExit = [this](ui::TObject* s) { DBLookupComboBox1Exit(s); };
    b_NumeroNota->OnClick = [this](ui::TObject* s) { b_NumeroNotaClick(s); };
    DBEditNotaFiscal->OnKeyDown = [this](ui::TObject* s, int& k, ui::TShiftState sh) { DBEditNotaFiscalKeyDown(s, k, sh); };
    DBEdit10ChaveAcesso->OnExit = [this](ui::TObject* s) { DBEdit10ChaveAcessoExit(s); };
    DBEditBaseCalculo->OnEnter = [this](ui::TObject* s) { DBEditBaseCalculoEnter(s); };
    DBEditValor->OnEnter = [this](ui::TObject* s) { DBEditValorEnter(s); };
    DBEditCategoria->OnExit = [this](ui::TObject* s) { DBEditCategoriaExit(s); };
    DBEditCategoria->OnKeyPress = [this](ui::TObject* s, QChar& k) { DBEditCategoriaKeyPress(s, k); };
    b_CategoriaEntrada->OnClick = [this](ui::TObject* s) { b_CategoriaEntradaClick(s); };
    DBEditCategoriaComplemento->OnExit = [this](ui::TObject* s) { DBEditCategoriaComplementoExit(s); };
    DBEditCategoriaComplemento->OnKeyPress = [this](ui::TObject* s, QChar& k) { DBEditCategoriaComplementoKeyPress(s, k); };
    btnCategoriaComplemento->OnClick = [this](ui::TObject* s) { btnCategoriaComplementoClick(s); };
    b_adicionaEspecie->OnClick = [this](ui::TObject* s) { b_adicionaEspecieClick(s); };
    b_alteraEspecie->OnClick = [this](ui::TObject* s) { b_alteraEspecieClick(s); };
    b_excluiEspecie->OnClick = [this](ui::TObject* s) { b_excluiEspecieClick(s); };
    // These two dataset events belong to the species query and not to a control: one gives a new
    // row its keys, the other sets the display formats each time the query is opened.
    Q_AcertoEspecieComplemento.AfterInsert = [this](db::DataSet& d) { Q_AcertoEspecieComplementoAfterInsert(d); };
    Q_AcertoEspecieComplemento.AfterOpen = [this](db::DataSet& d) { Q_AcertoEspecieComplementoAfterOpen(d); };
}

TF_ItemFaturamentoDetalheNotasFiscais::~TF_ItemFaturamentoDetalheNotasFiscais() {
    // A later instance may have taken the global pointer; only the instance it still points at may
    // clear it.
    if (F_ItemFaturamentoDetalheNotasFiscais == this) F_ItemFaturamentoDetalheNotasFiscais = nullptr;
}

// Builds the whole screen in code and then ties the bound controls to the settlement detail's data
// source. Controls inside a panel are placed relative to that panel, so hiding or moving a panel
// takes its labels, edits and buttons along; cxDBRadioTipoNotaClick relies on this when it
// switches types.
void TF_ItemFaturamentoDetalheNotasFiscais::CriaComponentes() {
    SetClientSize(620, 520);
    Panel1 = new ui::TPanel(this, QStringLiteral("Panel1"));
    Panel1->SetAlign(ui::alClient);
    Panel1->SetCaption({});
    QWidget* w = Panel1->ClientWidget();
    auto rotulo = [](QWidget* pai, const QString& nome, const QString& caption, int left, int top) {
        auto* l = new ui::TLabel(pai, nome);
        l->SetBounds(left, top, 0, 13);
        l->SetCaption(caption);
        return l;
    };
    auto edit = [](QWidget* pai, const QString& nome, const QString& campo, int left, int top, int width) {
        auto* e = new ui::TDBEdit(pai, nome);
        e->SetBounds(left, top, width, 21);
        e->SetDataField(campo);
        return e;
    };
    auto botao = [](QWidget* pai, const QString& nome, const QString& hint, int left, int top) {
        auto* b = new ui::TSpeedButton(pai, nome);
        b->SetBounds(left, top, 23, 22);
        b->SetCaption(QStringLiteral("..."));
        b->SetHint(hint);
        return b;
    };
    auto painel = [w](const QString& nome, int left, int top, int width, int height) {
        auto* p = new ui::TPanel(w, nome);
        p->SetBounds(left, top, width, height);
        p->SetCaption({});
        p->SetBevelOuter(ui::bvNone);
        return p;
    };
    auto texto = [](QWidget* pai, const QString& nome, const QString& campo, int left, int top) {
        auto* t = new ui::TDBText(pai, nome);
        t->SetAutoSize(false);
        t->SetBounds(left, top, 300, 16);
        t->SetDataField(campo);
        t->SetFontColor(ui::clNavy);
        t->SetFontStyle(ui::fsBold);
        return t;
    };

    cxDBRadioTipoNota = new ui::TDBRadioGroup(w, QStringLiteral("cxDBRadioTipoNota"));
    cxDBRadioTipoNota->SetBounds(8, 4, 600, 40);
    cxDBRadioTipoNota->SetCaption(QStringLiteral("Tipo Nota"));
    cxDBRadioTipoNota->SetColumns(3);
    cxDBRadioTipoNota->SetItems({QStringLiteral("Terceiro"), QStringLiteral("Terceiro Complemento"), QStringLiteral("Própria")});
    // These letters are what TIPO_NOTA stores and what the handlers compare with: J third party, C
    // third-party complement, P own. Items and values pair up by position, so both lists must
    // change together.
    cxDBRadioTipoNota->SetValues({QStringLiteral("J"), QStringLiteral("C"), QStringLiteral("P")});
    cxDBRadioTipoNota->SetDataField(QStringLiteral("TIPO_NOTA"));

    Label1 = rotulo(w, QStringLiteral("Label1"), QStringLiteral("Modelo Documento"), 8, 50);
    DBLookupComboBox1 = new ui::TDBLookupComboBox(w, QStringLiteral("DBLookupComboBox1"));
    DBLookupComboBox1->SetBounds(8, 64, 210, 21);
    DBLookupComboBox1->SetListSource(&DS_ModeloDocumento);
    DBLookupComboBox1->SetKeyField(QStringLiteral("CODIGO"));
    DBLookupComboBox1->SetListField(QStringLiteral("DESCRICAO"));
    DBLookupComboBox1->SetDataField(QStringLiteral("MODELO_DOCUMENTO_FISCAL"));
    Label2 = rotulo(w, QStringLiteral("Label2"), QStringLiteral("Nota Fiscal"), 226, 50);
    DBEditNotaFiscal = edit(w, QStringLiteral("DBEditNotaFiscal"), QStringLiteral("NUMERO_NOTA"), 226, 64, 100);
    b_NumeroNota = botao(w, QStringLiteral("b_NumeroNota"), QStringLiteral("Pesquisa Nota Fiscal do Produtor"), 328, 64);
    Label3 = rotulo(w, QStringLiteral("Label3"), QStringLiteral("Série"), 356, 50);
    DBEditSerie = edit(w, QStringLiteral("DBEditSerie"), QStringLiteral("SERIE"), 356, 64, 50);
    Label4 = rotulo(w, QStringLiteral("Label4"), QStringLiteral("Espécie"), 414, 50);
    DBEditEspecie = edit(w, QStringLiteral("DBEditEspecie"), QStringLiteral("ESPECIE"), 414, 64, 60);

    pnlChaveAcesso = painel(QStringLiteral("pnlChaveAcesso"), 4, 90, 600, 44);
    Label5 = rotulo(pnlChaveAcesso->ClientWidget(), QStringLiteral("Label5"), QStringLiteral("Chave de Acesso"), 4, 2);
    DBEdit10ChaveAcesso = edit(pnlChaveAcesso->ClientWidget(), QStringLiteral("DBEdit10ChaveAcesso"),
                               QStringLiteral("CHAVE_ACESSO"), 4, 16, 380);

    pnlDatas = painel(QStringLiteral("pnlDatas"), 4, 136, 600, 44);
    Label6 = rotulo(pnlDatas->ClientWidget(), QStringLiteral("Label6"), QStringLiteral("Data Emissão"), 4, 2);
    cxDBDateEdit1 = new ui::TDBDateEdit(pnlDatas->ClientWidget(), QStringLiteral("cxDBDateEdit1"));
    cxDBDateEdit1->SetBounds(4, 16, 100, 21);
    cxDBDateEdit1->SetDateKind(ui::dtkDate);
    cxDBDateEdit1->SetDataField(QStringLiteral("DATA_EMISSAO"));
    Label7 = rotulo(pnlDatas->ClientWidget(), QStringLiteral("Label7"), QStringLiteral("Data Entrada"), 112, 2);
    cxDBDateEdit2 = new ui::TDBDateEdit(pnlDatas->ClientWidget(), QStringLiteral("cxDBDateEdit2"));
    cxDBDateEdit2->SetBounds(112, 16, 100, 21);
    cxDBDateEdit2->SetDateKind(ui::dtkDate);
    cxDBDateEdit2->SetDataField(QStringLiteral("DATA_ENTRADA"));

    pnlICMS = painel(QStringLiteral("pnlICMS"), 4, 182, 230, 44);
    Label8 = rotulo(pnlICMS->ClientWidget(), QStringLiteral("Label8"), QStringLiteral("Base de Cálculo"), 4, 2);
    DBEditBaseCalculo = edit(pnlICMS->ClientWidget(), QStringLiteral("DBEditBaseCalculo"), QStringLiteral("BASE_ICMS"), 4, 16, 110);
    Label9 = rotulo(pnlICMS->ClientWidget(), QStringLiteral("Label9"), QStringLiteral("% ICMS"), 122, 2);
    DBEditAliquota = edit(pnlICMS->ClientWidget(), QStringLiteral("DBEditAliquota"), QStringLiteral("ALIQUOTA_ICMS"), 122, 16, 60);
    Label10 = rotulo(w, QStringLiteral("Label10"), QStringLiteral("Valor Total"), 240, 184);
    DBEditValor = edit(w, QStringLiteral("DBEditValor"), QStringLiteral("VALOR"), 240, 198, 120);

    pnlCategoria = painel(QStringLiteral("pnlCategoria"), 4, 228, 600, 44);
    Label11 = rotulo(pnlCategoria->ClientWidget(), QStringLiteral("Label11"), QStringLiteral("Categoria Entrada"), 4, 2);
    DBEditCategoria = edit(pnlCategoria->ClientWidget(), QStringLiteral("DBEditCategoria"),
                           QStringLiteral("CATEGORIA_NOTA_PROPRIA"), 4, 16, 70);
    b_CategoriaEntrada = botao(pnlCategoria->ClientWidget(), QStringLiteral("b_CategoriaEntrada"),
                               QStringLiteral("Pesquisa Categoria Entrada"), 76, 16);
    DBText1 = texto(pnlCategoria->ClientWidget(), QStringLiteral("DBText1"), QStringLiteral("DESCRICAO_CATEGORIA"), 104, 20);

    // Lies on exactly the same rectangle as pnlCategoria. The two must not be visible together,
    // which is why cxDBRadioTipoNotaClick hides both before it shows the one the type asks for.
    pnlCategoriaComplemento = painel(QStringLiteral("pnlCategoriaComplemento"), 4, 228, 600, 44);
    Label12 = rotulo(pnlCategoriaComplemento->ClientWidget(), QStringLiteral("Label12"),
                     QStringLiteral("Categoria NF Complemento"), 4, 2);
    DBEditCategoriaComplemento = edit(pnlCategoriaComplemento->ClientWidget(), QStringLiteral("DBEditCategoriaComplemento"),
                                      QStringLiteral("CATEGORIA_COMPLEMENTO"), 4, 16, 70);
    btnCategoriaComplemento = botao(pnlCategoriaComplemento->ClientWidget(), QStringLiteral("btnCategoriaComplemento"),
                                    QStringLiteral("Pesquisa Categoria NF Complemento"), 76, 16);
    DBText2 = texto(pnlCategoriaComplemento->ClientWidget(), QStringLiteral("DBText2"),
                    QStringLiteral("DESC_CATEGORIA_COMPLEMENTO"), 104, 20);

    Label13 = rotulo(w, QStringLiteral("Label13"), QStringLiteral("Observação NFe"), 8, 274);
    DBMemo1 = new ui::TDBMemo(w, QStringLiteral("DBMemo1"));
    DBMemo1->SetBounds(8, 288, 596, 50);
    DBMemo1->SetDataField(QStringLiteral("OBSERVACAO_NFE"));

    GroupBoxEspecies = new ui::TGroupBox(w, QStringLiteral("GroupBoxEspecies"));
    GroupBoxEspecies->SetBounds(8, 342, 596, 130);
    GroupBoxEspecies->SetCaption(QStringLiteral("Espécies que serão complementadas"));
    QWidget* g = GroupBoxEspecies->ClientWidget();
    cxGridEspecies = new ui::TDBGrid(g, QStringLiteral("cxGridEspecies"));
    cxGridEspecies->SetBounds(6, 18, 552, 104);
    // Species rows are not typed into the grid; they change through the three buttons beside it,
    // which hand the query to F_Especie.
    cxGridEspecies->SetReadOnly(true);
    cxGridEspecies->SetDataSource(&DS_AcertoEspecieComplemento);
    cxGridEspecies->AddColumn(QStringLiteral("ID_ESPECIE_GADO"), QStringLiteral("Espécie"), 60);
    cxGridEspecies->AddColumn(QStringLiteral("DESCRICAO_ESPECIE"), QStringLiteral("Descrição"), 200);
    // The quantity footer and the one for VALOR_TOTAL below let the user compare the totals with
    // the invoice; the second shows the same sum that SomaEspecies computes for the check.
    cxGridEspecies->AddColumn(QStringLiteral("QUANTIDADE"), QStringLiteral("Quantidade"), 80)->SetFooter(ui::TFooterKind::Sum);
    cxGridEspecies->AddColumn(QStringLiteral("VALOR_UNITARIO"), QStringLiteral("Valor Unitário"), 90);
    cxGridEspecies->AddColumn(QStringLiteral("VALOR_TOTAL"), QStringLiteral("Valor Total"), 100)
        ->SetFooter(ui::TFooterKind::Sum, QStringLiteral("##,###,##0.00"));
    cxGridEspecies->SetFooterVisible(true);
    b_adicionaEspecie = botao(g, QStringLiteral("b_adicionaEspecie"), QStringLiteral("Adiciona Espécie"), 562, 18);
    b_adicionaEspecie->SetCaption(QStringLiteral("+"));
    b_alteraEspecie = botao(g, QStringLiteral("b_alteraEspecie"), QStringLiteral("Altera Espécie"), 562, 42);
    b_alteraEspecie->SetCaption(QStringLiteral("A"));
    b_excluiEspecie = botao(g, QStringLiteral("b_excluiEspecie"), QStringLiteral("Exclui Espécie"), 562, 66);
    b_excluiEspecie->SetCaption(QStringLiteral("-"));

    // One data source for all of these controls, so they show the same invoice row and go into and
    // out of editing together. The grid is the exception, with its own source set above.
    db::DataSource* linha = &detalhe_.DS_AcertoNotaFiscal;
    cxDBRadioTipoNota->SetDataSource(linha);
    DBLookupComboBox1->SetDataSource(linha);
    for (ui::TDBEdit* e : {DBEditNotaFiscal, DBEditSerie, DBEditEspecie, DBEdit10ChaveAcesso, DBEditBaseCalculo, DBEditAliquota,
                           DBEditValor, DBEditCategoria, DBEditCategoriaComplemento})
        e->SetDataSource(linha);
    cxDBDateEdit1->SetDataSource(linha);
    cxDBDateEdit2->SetDataSource(linha);
    DBText1->SetDataSource(linha);
    DBText2->SetDataSource(linha);
    DBMemo1->SetDataSource(linha);
    FirstTabField = DBEditNotaFiscal;
}

// The row belongs to the settlement detail. Whatever is posted, cancelled or edited through this
// reference is seen there at once, since both forms work on the same query and the same current
// row.
db::Query& TF_ItemFaturamentoDetalheNotasFiscais::Linha() const { return detalhe_.Q_AcertoNotaFiscal; }

// ---------------------------------------------------------------------------------------
// Showing, saving and leaving.

void TF_ItemFaturamentoDetalheNotasFiscais::FormCreate(ui::TObject* Sender) {
    TF_DetailGrid5::FormCreate(Sender);
    // The species editor gets this form as its context and its owner. The three species buttons
    // use the pointer without testing it, so it must exist before the user can reach them.
    F_Especie = ui::Create<TF_ItemFaturamentoDetalheNotasFiscaisEspecieComplemento>(*this, this);
}

void TF_ItemFaturamentoDetalheNotasFiscais::FormDestroy(ui::TObject*) {
    // Set to null after being freed, so that a second call of this handler finds nothing to free.
    if (F_Especie != nullptr) F_Especie->Free();
    F_Especie = nullptr;
}

void TF_ItemFaturamentoDetalheNotasFiscais::FormShow(ui::TObject* Sender) {
    // The order of the steps matters. The base show runs first, controls are then enabled or
    // locked, the category is copied from the settlement, and the type handler runs last on the
    // screen because it adjusts visibility and enabling according to the row it finds.
    db::Query& linha = Linha();
    // 1.
    TF_DetailGrid5::FormShow(Sender);
    // The flag stays true after an exit through B_Sair. Without this reset the next showing could
    // be closed without comparing the invoice value with its species.
    saindoPeloSair = false;
    // 2. An existing line is only looked at.
    if (linha.State() == db::DataSetState::Edit) {
        // Locks every control that HabilitaControles reaches, B_Sair included, so the way out has
        // to be opened again on the next line.
        HabilitaControles(this, false);
        B_Sair->SetEnabled(true);
    } else {
        HabilitaControles(this, true);
    }
    // 3.
    TF_FaturamentoDetalhe& faturamento = detalhe_.Faturamento();
    if (forms::EmEdicao(linha)) {
        // The settlement's entry category is offered for the invoice, code and description
        // together. An empty edit gives null and not 0, so that "no category" is not stored as a
        // code.
        linha.FieldByName(QStringLiteral("CATEGORIA_NOTA_PROPRIA"))
            .SetValue(faturamento.edtCategoriaEntrada->IsEmpty() ? QVariant() : QVariant(faturamento.edtCategoriaEntrada->Value()));
        linha.FieldByName(QStringLiteral("DESCRICAO_CATEGORIA")).SetAsString(faturamento.lblDescricaoCategoria->Caption());
    }
    // 4.
    Q_ModeloDocumento.Close();
    // Opened before the type handler runs, so the lookup has its list when the handler sets or
    // reads the model.
    Q_ModeloDocumento.Open();
    // Called by hand because showing the form is not a click on the radio group: without it the
    // panels would keep the look of the line shown before.
    cxDBRadioTipoNotaClick(cxDBRadioTipoNota);
    AbreEspecies();
}

// Loads the species rows of the current invoice line. It closes the query first because the
// parameters only take effect on the next open. A line whose ID_ACERTO_NOTA_FISCAL is null yields
// an empty grid, as an SQL comparison with null matches no row.
void TF_ItemFaturamentoDetalheNotasFiscais::AbreEspecies() {
    db::Query& linha = Linha();
    Q_AcertoEspecieComplemento.Close();
    Q_AcertoEspecieComplemento.ParamByName(QStringLiteral("ID_ACERTO")).SetValue(linha.FieldByName(QStringLiteral("ID_ACERTO")).Value());
    Q_AcertoEspecieComplemento.ParamByName(QStringLiteral("ID_ACERTO_NOTA_FISCAL"))
        .SetValue(linha.FieldByName(QStringLiteral("ID_ACERTO_NOTA_FISCAL")).Value());
    Q_AcertoEspecieComplemento.Open();
}

// Adds up VALOR_TOTAL by row index instead of walking the cursor, so the row selected in the grid
// stays where it is and no scroll events fire. Rows of 100.50 and 49.50 give 150.00; a row without
// a total adds 0, and a closed query gives 0.
double TF_ItemFaturamentoDetalheNotasFiscais::SomaEspecies() const {
    double soma = 0;
    const db::Query& q = Q_AcertoEspecieComplemento;
    if (!q.Active()) return 0;
    const int coluna = q.FieldByName(QStringLiteral("VALOR_TOTAL")).Index();
    for (int i = 0; i < q.RecordCount(); ++i) soma += q.RowValue(i, coluna).toDouble();
    return soma;
}

bool TF_ItemFaturamentoDetalheNotasFiscais::ValidaValorNota() {
    db::Query& linha = Linha();
    // Passed on separately from the sum, because a sum of 0 alone cannot tell an empty grid from
    // rows that add up to nothing.
    const bool temEspecies = Q_AcertoEspecieComplemento.Active() && !Q_AcertoEspecieComplemento.IsEmpty();
    if (ValorNotaConfereEspecies(linha.FieldByName(QStringLiteral("TIPO_NOTA")).AsString(),
                                 linha.FieldByName(QStringLiteral("VALOR")).AsFloat(), temEspecies, SomaEspecies()))
        return true;
    // The group box caption is part of the text, so the message names the grid as the current type
    // titles it; cxDBRadioTipoNotaClick sets that caption from the type's rules.
    ui::MessageBox(QStringLiteral("Atenção! O Valor Total da Nota não confere com a soma do valor total lançado em ") +
                       GroupBoxEspecies->Caption() + QStringLiteral("\r") + QStringLiteral("Verifique!"),
                   kAtencaoNotas, ui::MB_ICONWARNING);
    return false;
}

void TF_ItemFaturamentoDetalheNotasFiscais::B_GravaClick(ui::TObject* Sender) {
    // Each check must pass before the next step starts, and the producer invoice is updated ahead
    // of the base save. The dates are checked for complements alone and compared by day without
    // the time: issued on the 10th and received on the 9th is refused, the same day passes, and a
    // missing date skips the check.
    db::Query& linha = Linha();
    // 1.
    if (!ValidaValorNota()) return;
    // 2.
    if (linha.FieldByName(QStringLiteral("TIPO_NOTA")).AsString() == QLatin1String("C") &&
        !linha.FieldByName(QStringLiteral("DATA_ENTRADA")).IsNull() && !linha.FieldByName(QStringLiteral("DATA_EMISSAO")).IsNull() &&
        linha.FieldByName(QStringLiteral("DATA_ENTRADA")).AsDateTime().date() <
            linha.FieldByName(QStringLiteral("DATA_EMISSAO")).AsDateTime().date()) {
        ui::MessageDlg(QStringLiteral("Data da Emissão é maior do que a data de Entrada! "), ui::MsgDlgType::Error, ui::mbOK);
        // Raises the silent exception that ends the click, so neither the producer invoice update
        // nor the save below is reached.
        db::Abort();
    }
    // 3. Only a third-party line has a producer invoice to update.
    if (linha.FieldByName(QStringLiteral("TIPO_NOTA")).AsString() == QLatin1String("J") &&
        !linha.FieldByName(QStringLiteral("ID_NOTA_FISCAL_PRODUTOR")).IsNull())
        // The key as the field holds it (digits only), not the edit's masked text.
        atualizaNotafiscalProdutor(pnlChaveAcesso->Visible() ? linha.FieldByName(QStringLiteral("CHAVE_ACESSO")).AsString() : QString(),
                                   linha.FieldByName(QStringLiteral("ESPECIE")).AsString(),
                                   linha.FieldByName(QStringLiteral("MODELO_DOCUMENTO_FISCAL")).AsFloat(),
                                   linha.FieldByName(QStringLiteral("ID_NOTA_FISCAL_PRODUTOR")).AsFloat());
    // 4.
    TF_DetailGrid5::B_GravaClick(Sender);
}

// Drops the pending edit and raises saindoPeloSair before the base closes the form, so that
// FormCloseQuery finds the flag set and does not hold back a user who is giving up the changes.
void TF_ItemFaturamentoDetalheNotasFiscais::B_SairClick(ui::TObject* Sender) {
    forms::CancelaEdicao(Linha());
    saindoPeloSair = true;
    TF_DetailGrid5::B_SairClick(Sender);
}

void TF_ItemFaturamentoDetalheNotasFiscais::B_NovoClick(ui::TObject* Sender) {
    // The base call comes first: the type handler reads TIPO_NOTA and fills fields of the current
    // row, which has to be the new one by then.
    TF_DetailGrid5::B_NovoClick(Sender);
    cxDBRadioTipoNotaClick(cxDBRadioTipoNota);
}

void TF_ItemFaturamentoDetalheNotasFiscais::FormCloseQuery(ui::TObject*, bool& CanClose) {
    db::Query& linha = Linha();
    // The value check guards every way of closing except B_Sair; a mismatch keeps the form open so
    // that the user can correct the invoice or the species.
    if (!saindoPeloSair && !ValidaValorNota()) {
        CanClose = false;
        return;
    }
    // The database builds the invoice of a complement or own line from its species
    // lines: the line goes to the database again with the final ones. Only those two
    // types: the settlement's own invoice line ('F') is the database's to write.
    const QString tipo = linha.Active() && !linha.IsEmpty() ? linha.FieldByName(QStringLiteral("TIPO_NOTA")).AsString() : QString();
    // Leaves CanClose as it came in, so a third-party line closes without being posted here. A
    // closed or empty query gives an empty type and ends here too.
    if (tipo != QLatin1String("C") && tipo != QLatin1String("P")) return;
    // A row that is merely being browsed has nothing to post, so it is put into edit first; a row
    // already in edit or insert is posted as it stands.
    if (linha.State() == db::DataSetState::Browse) linha.Edit();
    linha.Post();
}

// ---------------------------------------------------------------------------------------
// Type and model.

void TF_ItemFaturamentoDetalheNotasFiscais::cxDBRadioTipoNotaClick(ui::TObject*) {
    // Screen changes apply in any state, but field writes depend on editando, so running this on a
    // row that is merely browsed alters nothing in it. It first returns the screen to a neutral
    // state and then applies what RegrasDoTipoNota gives for the type. Later steps overwrite
    // earlier ones on purpose, so their order must be kept.
    db::Query& linha = Linha();
    const bool editando = forms::EmEdicao(linha);
    const QString tipo = linha.FieldByName(QStringLiteral("TIPO_NOTA")).AsString();
    const RegrasTipoNotaAcerto regras = RegrasDoTipoNota(tipo);
    // Common to every type.
    for (ui::TDBEdit* e : {DBEditNotaFiscal, DBEditSerie, DBEditBaseCalculo, DBEditAliquota, DBEditValor})
        e->SetReadOnly(!regras.valoresEditaveis);
    b_NumeroNota->SetVisible(regras.pesquisaNotaProdutor);
    // Everything tied to one type is hidden before the rules are applied, or a switch from P to J
    // would leave the own category panel on screen.
    GroupBoxEspecies->SetVisible(false);
    pnlCategoria->SetVisible(false);
    pnlCategoriaComplemento->SetVisible(false);
    GroupBoxEspecies->SetCaption(QStringLiteral("Espécies que serão complementadas"));
    pnlICMS->SetVisible(true);
    for (ui::TDBEdit* e : {DBEditNotaFiscal, DBEditSerie, DBEdit10ChaveAcesso}) e->SetEnabled(true);
    // Per type.
    if (editando) linha.FieldByName(QStringLiteral("COMPLEMENTO")).SetAsInteger(regras.complemento);
    pnlDatas->SetVisible(regras.mostraDatas);
    if (regras.mostraDatas && editando) {
        TF_FaturamentoDetalhe& faturamento = detalhe_.Faturamento();
        // The dates are suggested from the settlement's own date edits. An edit without a valid
        // date gives null; a valid one is stored at midnight, so just the day counts.
        const QDate emissao = faturamento.cxDateEdit1->Date();
        const QDate entrada = faturamento.cxDateEdit2->Date();
        linha.FieldByName(QStringLiteral("DATA_EMISSAO")).SetValue(emissao.isValid() ? QVariant(QDateTime(emissao, QTime())) : QVariant());
        linha.FieldByName(QStringLiteral("DATA_ENTRADA")).SetValue(entrada.isValid() ? QVariant(QDateTime(entrada, QTime())) : QVariant());
    }
    // 4 is a starting value. For an own invoice the numbering block below replaces it with 5; for
    // a producer invoice DBLookupComboBox1CloseUp reads it at the end and derives the species and
    // the key panel from it.
    if ((regras.modeloProdutor || regras.numeracaoPropria) && editando)
        linha.FieldByName(QStringLiteral("MODELO_DOCUMENTO_FISCAL")).SetAsInteger(4);
    DBEditEspecie->SetEnabled(regras.especieHabilitada);
    pnlCategoriaComplemento->SetVisible(regras.categoriaComplemento);
    // The default category is taken when the row has none, so one already chosen survives another
    // run of this handler. If the parameters are closed or empty the field stays null, and the
    // exit handler called next returns without a lookup.
    if (regras.categoriaComplemento && editando && linha.FieldByName(QStringLiteral("CATEGORIA_COMPLEMENTO")).IsNull()) {
        const db::Query& parametros = detalhe_.Faturamento().Q_Parametros;
        linha.FieldByName(QStringLiteral("CATEGORIA_COMPLEMENTO"))
            .SetValue(parametros.Active() && !parametros.IsEmpty()
                          ? parametros.FieldByName(QStringLiteral("CATEGORIA_COMPLEMENTO")).Value()
                          : QVariant());
        try {
            DBEditCategoriaComplementoExit(DBEditCategoriaComplemento);
        } catch (const std::exception&) {
            // A default category that no longer exists is left for the user to fix.
        }
    }
    // Changing the type discards the number and the values of the previous one. This must stay
    // ahead of the own numbering below, which fills SERIE and NUMERO_NOTA again.
    if (editando) {
        for (const char* campo : {"SERIE", "NUMERO_NOTA"}) notasCampo(linha, campo).Clear();
        for (const char* campo : {"VALOR", "BASE_ICMS", "ALIQUOTA_ICMS"}) notasCampo(linha, campo).SetAsFloat(0);
    }
    pnlChaveAcesso->SetVisible(regras.mostraChave);
    // The key stays locked until the model asks for one: DBLookupComboBox1CloseUp unlocks it for
    // model 5.
    if (regras.mostraChave) DBEdit10ChaveAcesso->SetEnabled(false);
    DBLookupComboBox1->SetEnabled(true);
    GroupBoxEspecies->SetVisible(regras.gradeEspecies);
    GroupBoxEspecies->SetCaption(regras.tituloGrade);
    // An own invoice is numbered by the program: series and number come from the settlement form,
    // and species and model are fixed as NFe and 5.
    if (regras.numeracaoPropria) {
        if (editando) {
            TNotaEntrada nota;
            detalhe_.Faturamento().proximoNumeroNotaEntradaEspecieSerie(nota);
            linha.FieldByName(QStringLiteral("SERIE")).SetAsString(nota.serie);
            linha.FieldByName(QStringLiteral("NUMERO_NOTA")).SetAsFloat(nota.numero_nota);
            linha.FieldByName(QStringLiteral("ESPECIE")).SetAsString(QStringLiteral("NFe"));
            linha.FieldByName(QStringLiteral("MODELO_DOCUMENTO_FISCAL")).SetAsInteger(5);
        }
        pnlCategoria->SetVisible(true);
        // Series, number and key are locked because they are not the user's to type on an own
        // invoice; the loop near the top unlocks them again when the type changes.
        for (ui::TDBEdit* e : {DBEditNotaFiscal, DBEditSerie, DBEdit10ChaveAcesso}) e->SetEnabled(false);
        pnlICMS->SetVisible(false);
    }
    // Runs after the model was set above. With model 4 it hides the key panel again and clears the
    // key, whatever the type's rules said about showing it.
    if (regras.modeloProdutor) DBLookupComboBox1CloseUp(DBLookupComboBox1);
    // The category edit can take the focus when its panel is visible, as it is for own invoices;
    // otherwise the focus goes to the invoice number.
    if (DBEditCategoria->CanFocus())
        DBEditCategoria->SetFocus();
    else if (DBEditNotaFiscal->CanFocus())
        DBEditNotaFiscal->SetFocus();
}

// Brings the access key and the species into line with the chosen model. Besides the closing of
// the list, it runs when the combo is left, after a type change and after a producer invoice is
// picked, so it must be safe to repeat. Types other than J and C return at once and keep what
// cxDBRadioTipoNotaClick gave them.
void TF_ItemFaturamentoDetalheNotasFiscais::DBLookupComboBox1CloseUp(ui::TObject*) {
    db::Query& linha = Linha();
    const QString tipo = linha.FieldByName(QStringLiteral("TIPO_NOTA")).AsString();
    if (tipo != QLatin1String("J") && tipo != QLatin1String("C")) return;
    const bool editando = forms::EmEdicao(linha);
    const int modelo = static_cast<int>(linha.FieldByName(QStringLiteral("MODELO_DOCUMENTO_FISCAL")).AsInteger());
    // Model 5, the electronic invoice, is the one that carries a key. For J the key remembered
    // from the picked producer invoice goes in, or null if it had none; for C the field is left
    // alone, so a typed key is kept.
    if (modelo == 5) {
        pnlChaveAcesso->SetVisible(true);
        DBEdit10ChaveAcesso->SetEnabled(true);
        if (editando) {
            if (tipo == QLatin1String("J"))
                linha.FieldByName(QStringLiteral("CHAVE_ACESSO"))
                    .SetValue(chaveAcessoNotaProdutor.isEmpty() ? QVariant() : QVariant(chaveAcessoNotaProdutor));
            linha.FieldByName(QStringLiteral("ESPECIE")).SetAsString(EspecieDoModelo(modelo));
        }
        if (DBEdit10ChaveAcesso->CanFocus()) DBEdit10ChaveAcesso->SetFocus();
        return;
    }
    // The other models have no access key: the field is cleared before its panel is hidden, so no
    // key from an earlier choice is saved unseen.
    if (editando) {
        linha.FieldByName(QStringLiteral("CHAVE_ACESSO")).Clear();
        linha.FieldByName(QStringLiteral("ESPECIE")).SetAsString(EspecieDoModelo(modelo));
    }
    DBEdit10ChaveAcesso->SetEnabled(false);
    pnlChaveAcesso->SetVisible(false);
}

// A model can also change from the keyboard without the list being opened, so leaving the combo
// applies the same rules.
void TF_ItemFaturamentoDetalheNotasFiscais::DBLookupComboBox1Exit(ui::TObject* Sender) { DBLookupComboBox1CloseUp(Sender); }

// ---------------------------------------------------------------------------------------
// The producer invoice of a third-party line.

void TF_ItemFaturamentoDetalheNotasFiscais::PesquisaNotaFiscalAfterOpen(db::DataSet& DataSet) {
    if (F_PesquisaGlobal5 != nullptr)
        if (ui::TColumn* coluna = F_PesquisaGlobal5->DBGrid1->ColumnByField(QStringLiteral("ROWID"))) coluna->SetVisible(false);
    // The number mask below applies under this one country setting; elsewhere the number is shown
    // as the search returns it.
    if (BuscaConfiguracao(QStringLiteral("CODIGO_PAIS_EMPRESA")).toInt() != 5860) return;
    const db::Query& parametro = detalhe_.Faturamento().Q_NotaEntradaParametro;
    // The trailing blanks are part of the column alias in the SELECT of b_NumeroNotaClick. Both
    // texts must match character for character, or FindField gives null and the mask is not
    // applied.
    if (db::Field* nota = DataSet.FindField(QStringLiteral("Nota Fiscal      ")))
        nota->DisplayFormat =
            parametro.Active() && !parametro.IsEmpty() ? parametro.FieldByName(QStringLiteral("MASCARA_NUMERO_DOCUMENTO")).AsString()
                                                       : QString();
}

// Lets the user pick a producer invoice and copies it into the current line. The search hands back
// the key alone, so the invoice is read again by that key, its fields are copied, and the model
// handler finishes the species and access key.
void TF_ItemFaturamentoDetalheNotasFiscais::b_NumeroNotaClick(ui::TObject*) {
    db::Query& linha = Linha();
    // F3 in the number edit reaches this method as well, even while the type hides the button, so
    // the button's state is tested here.
    if (!b_NumeroNota->Visible() || !b_NumeroNota->Enabled()) return;
    // The search is limited to the settlement's purchase order, leaves out complements and GTA
    // documents, and skips invoices already tied to a settlement line. TRANSLATE swaps the
    // separators of the total through a one-to-one replacement: 1234.5 is formatted as 1,234.50
    // and shown as 1.234,50.
    const QString ordem = notasChaveSql(detalhe_.Faturamento().Q_Acerto.FieldByName(QStringLiteral("ID_ORDEM_COMPRA_GADO")).Value());
    // 1.-3.
    const QString sql =
        QStringLiteral("SELECT /*PRG# 3331*/ NFP.ESPECIE \"Espécie\", NFP.SERIE \"Série\","
                       " NFP.NUMERO_NOTA_FISCAL_PRODUTOR \"Nota Fiscal      \","
                       " TO_CHAR(NFP.DATA_EMISSAO, 'DD/MM/YYYY') \"Data Emissão\","
                       " TO_CHAR(NFP.DATA_ENTRADA, 'DD/MM/YYYY') \"Data Entrada\","
                       " TRANSLATE(TO_CHAR(NFP.VALOR_TOTAL, 'FM999,999,990.00'), ',.', '.,') \"Valor Total\","
                       " NVL(NFP.MODELO_DOCUMENTO_FISCAL, 4) \"Modelo Documento\", NFP.ID_NOTA_FISCAL_PRODUTOR"
                       "  FROM ORBEX_PEC.NOTA_FISCAL_PRODUTOR NFP"
                       " WHERE NFP.COMPLEMENTO = 0 AND NFP.ESPECIE <> 'GTA'"
                       "   AND NFP.ID_ORDEM_COMPRA_GADO = %1"
                       "   AND NOT EXISTS (SELECT 1 FROM ORBEX_PEC.ACERTO_NOTA_FISCAL ANF"
                       "                    WHERE ANF.ID_NOTA_FISCAL_PRODUTOR = NFP.ID_NOTA_FISCAL_PRODUTOR)"
                       " ORDER BY 1")
            .arg(ordem);
    // The search dialog is shared with the rest of the program, so its AfterOpen handler is
    // borrowed for this one search and put back by the second lambda. Otherwise later searches
    // would still call into this form.
    db::DataSetEvent original = F_PesquisaGlobal5->Query.AfterOpen;
    F_PesquisaGlobal5->Query.AfterOpen = [this](db::DataSet& d) { PesquisaNotaFiscalAfterOpen(d); };
    QVariant escolhida;
    // The 8 matches the position of ID_NOTA_FISCAL_PRODUTOR in the SELECT, and the result is used
    // below as that key. A column added ahead of it would need a new position here.
    forms::ExecutaEDepois([&] { escolhida = F_PesquisaGlobal5->Open(sql, 8, 1, 1, pgWordSearch); },
                          [&] { F_PesquisaGlobal5->Query.AfterOpen = original; });
    if (!forms::EmEdicao(linha)) linha.Edit();
    // 5.
    if (escolhida.isNull()) {
        // Closing the search without a choice empties the number, species and series and zeroes
        // the values, so figures from an earlier pick do not remain.
        for (const char* campo : {"NUMERO_NOTA", "ESPECIE", "SERIE"}) notasCampo(linha, campo).Clear();
        for (const char* campo : {"BASE_ICMS", "ALIQUOTA_ICMS", "VALOR"}) notasCampo(linha, campo).SetAsFloat(0);
        return;
    }
    // 4.
    db::Query nota(db::Data_Base());
    // The same default of 4 for a missing model as in the search list, so the line gets the model
    // the user saw there.
    nota.SQL = {
        QStringLiteral("SELECT /*PRG# 3331*/ NFP.NUMERO_NOTA_FISCAL_PRODUTOR, NFP.SERIE, NFP.BASE_CALCULO_ICMS, NFP.ALIQUOTA_ICMS,"),
        QStringLiteral("       NFP.VALOR_TOTAL, NFP.ESPECIE, NVL(NFP.MODELO_DOCUMENTO_FISCAL, 4) MODELO_DOCUMENTO_FISCAL,"),
        QStringLiteral("       NFP.DATA_EMISSAO, NFP.DATA_ENTRADA, NFP.CHAVE_ACESSO"),
        QStringLiteral("  FROM ORBEX_PEC.NOTA_FISCAL_PRODUTOR NFP"),
        QStringLiteral(" WHERE NFP.ID_NOTA_FISCAL_PRODUTOR = :ID_NOTA_FISCAL_PRODUTOR"),
    };
    nota.ParamByName(QStringLiteral("ID_NOTA_FISCAL_PRODUTOR")).SetValue(escolhida);
    nota.Open();
    // If the invoice no longer exists by now, the line keeps its fields as they were.
    if (nota.IsEmpty()) return;
    // This link is what B_GravaClick tests before it updates the producer invoice, and what the
    // NOT EXISTS of the search looks at to leave used invoices out.
    linha.FieldByName(QStringLiteral("ID_NOTA_FISCAL_PRODUTOR")).SetValue(escolhida);
    linha.FieldByName(QStringLiteral("NUMERO_NOTA")).SetValue(nota.FieldByName(QStringLiteral("NUMERO_NOTA_FISCAL_PRODUTOR")).Value());
    linha.FieldByName(QStringLiteral("SERIE")).SetValue(nota.FieldByName(QStringLiteral("SERIE")).Value());
    linha.FieldByName(QStringLiteral("BASE_ICMS")).SetValue(nota.FieldByName(QStringLiteral("BASE_CALCULO_ICMS")).Value());
    linha.FieldByName(QStringLiteral("ALIQUOTA_ICMS")).SetValue(nota.FieldByName(QStringLiteral("ALIQUOTA_ICMS")).Value());
    linha.FieldByName(QStringLiteral("VALOR")).SetValue(nota.FieldByName(QStringLiteral("VALOR_TOTAL")).Value());
    linha.FieldByName(QStringLiteral("ESPECIE")).SetValue(nota.FieldByName(QStringLiteral("ESPECIE")).Value());
    linha.FieldByName(QStringLiteral("MODELO_DOCUMENTO_FISCAL"))
        .SetValue(nota.FieldByName(QStringLiteral("MODELO_DOCUMENTO_FISCAL")).Value());
    linha.FieldByName(QStringLiteral("DATA_EMISSAO")).SetValue(nota.FieldByName(QStringLiteral("DATA_EMISSAO")).Value());
    linha.FieldByName(QStringLiteral("DATA_ENTRADA")).SetValue(nota.FieldByName(QStringLiteral("DATA_ENTRADA")).Value());
    // The key is remembered and not written to the line here: the handler called below stores it
    // if the model is 5 and clears the field otherwise. It must therefore be set before that call,
    // as must the model above.
    chaveAcessoNotaProdutor = nota.FieldByName(QStringLiteral("CHAVE_ACESSO")).AsString();
    DBLookupComboBox1->SetEnabled(true);
    DBLookupComboBox1CloseUp(DBLookupComboBox1);
}

void TF_ItemFaturamentoDetalheNotasFiscais::DBEditNotaFiscalKeyDown(ui::TObject* Sender, int& Key, ui::TShiftState) {
    if (Key == ui::VK_F3) b_NumeroNotaClick(Sender);
}

// Carries the key, species and model of the settlement line back to the producer invoice it came
// from, so both records agree. B_GravaClick passes an empty key while the key panel is hidden.
// There is no commit here: the update stays in the session's current transaction.
void TF_ItemFaturamentoDetalheNotasFiscais::atualizaNotafiscalProdutor(const QString& chave_acesso, const QString& especie,
                                                                       double modelo_documento_fiscal,
                                                                       double id_nota_fiscal_produtor) {
    db::Query q(db::Data_Base());
    q.SQL = {
        QStringLiteral("UPDATE orbex_pec.nota_fiscal_produtor "),
        QStringLiteral("   SET modelo_documento_fiscal = :modelo_documento_fiscal, chave_acesso = :chave_acesso,"),
        QStringLiteral("       especie = :especie"),
        QStringLiteral(" WHERE id_nota_fiscal_produtor = :id_nota_fiscal_produtor"),
    };
    q.ParamByName(QStringLiteral("modelo_documento_fiscal")).SetAsFloat(modelo_documento_fiscal);
    q.ParamByName(QStringLiteral("chave_acesso")).SetAsString(chave_acesso);
    q.ParamByName(QStringLiteral("especie")).SetAsString(especie);
    q.ParamByName(QStringLiteral("id_nota_fiscal_produtor")).SetAsFloat(id_nota_fiscal_produtor);
    q.ExecSQL();
}

void TF_ItemFaturamentoDetalheNotasFiscais::DBEdit10ChaveAcessoExit(ui::TObject*) {
    db::Query& linha = Linha();
    // The edit wrote the key into the field before leaving; the field holds it without
    // the mask's separators.
    const QString chave = linha.FieldByName(QStringLiteral("CHAVE_ACESSO")).AsString().trimmed();
    // An empty key is allowed here, so that the user can leave the edit without typing one.
    if (chave.isEmpty()) return;
    QStringList mensagem;
    // The key is checked together with the issue date on screen; the remaining comparison values
    // are passed as 0 or empty. Problems are collected in mensagem, and an empty list means the
    // key is accepted.
    ValidaChaveAcesso(chave, 0, QString(), cxDBDateEdit1->Date(), 0, QString(), 0, QString(), mensagem);
    if (!mensagem.isEmpty()) {
        ui::MessageDlg(mensagem.join(QStringLiteral("\r\n")), ui::MsgDlgType::Error, ui::mbOK);
        // The focus goes back to the key before Abort ends the event, so a refused key writes none
        // of the fields below.
        if (DBEdit10ChaveAcesso->CanFocus()) DBEdit10ChaveAcesso->SetFocus();
        db::Abort();
    }
    if (!forms::EmEdicao(linha)) linha.Edit();
    // Series and number are read out of the key itself and replace whatever was typed, so that the
    // line cannot disagree with its own key. Model and species follow for the same reason, since a
    // key implies an electronic invoice.
    const SerieNumeroChave lida = SerieNumeroDaChave(chave);
    linha.FieldByName(QStringLiteral("CHAVE_ACESSO")).SetAsString(chave);
    linha.FieldByName(QStringLiteral("MODELO_DOCUMENTO_FISCAL")).SetAsInteger(5);
    linha.FieldByName(QStringLiteral("SERIE")).SetAsString(lida.serie);
    linha.FieldByName(QStringLiteral("NUMERO_NOTA")).SetAsFloat(static_cast<double>(lida.numero));
    linha.FieldByName(QStringLiteral("ESPECIE")).SetAsString(QStringLiteral("NFe"));
}

// ---------------------------------------------------------------------------------------
// Suggested values and categories.

void TF_ItemFaturamentoDetalheNotasFiscais::DBEditBaseCalculoEnter(ui::TObject*) {
    // Offers a base on entering the edit, for types other than J, whose values come from the
    // producer invoice. The offer is made while the base is 0, so an amount already typed is kept;
    // a 0 left in the field is replaced at the next entry.
    db::Query& linha = Linha();
    if (!forms::EmEdicao(linha) || linha.FieldByName(QStringLiteral("TIPO_NOTA")).AsString() == QLatin1String("J")) return;
    if (linha.FieldByName(QStringLiteral("BASE_ICMS")).AsFloat() != 0) return;
    linha.FieldByName(QStringLiteral("BASE_ICMS"))
        .SetAsFloat(detalhe_.Faturamento().vValorsugeridoNFComplemento(linha.FieldByName(QStringLiteral("ID_ACERTO")).AsFloat()));
}

// Works like the ICMS base above and draws on the same suggestion for the same settlement, so
// untouched base and total start out equal.
void TF_ItemFaturamentoDetalheNotasFiscais::DBEditValorEnter(ui::TObject*) {
    db::Query& linha = Linha();
    if (!forms::EmEdicao(linha) || linha.FieldByName(QStringLiteral("TIPO_NOTA")).AsString() == QLatin1String("J")) return;
    if (linha.FieldByName(QStringLiteral("VALOR")).AsFloat() != 0) return;
    linha.FieldByName(QStringLiteral("VALOR"))
        .SetAsFloat(detalhe_.Faturamento().vValorsugeridoNFComplemento(linha.FieldByName(QStringLiteral("ID_ACERTO")).AsFloat()));
}

// Serves two callers with one SELECT. With code 0 the query comes back unopened and just its text
// is used, for the search dialog; with any other code it comes back open, narrowed to that
// category, and empty if the category is hidden, inactive or unknown. The caller owns the query.
std::unique_ptr<db::Query> TF_ItemFaturamentoDetalheNotasFiscais::qPesquisaCategoriaEntrada(int codigo) {
    auto q = std::make_unique<db::Query>(db::Data_Base());
    q->SQL = {
        QStringLiteral("SELECT /*PRG# 3331*/ sequencial_categoria_entrada \"Código\", descricao \"Descrição\","),
        QStringLiteral("       nota_complemento \"Categoria NF Complemento\""),
        QStringLiteral("  FROM ORBEX_MAT.CATEGORIA_NOTA_ENTRADA"),
        QStringLiteral(" WHERE VISIBILIDADE = 'F' AND ATIVA = 1"),
    };
    if (codigo != 0) {
        // Appended as a further AND, so the text above must end inside its WHERE clause. The
        // parameter is set after this line because it exists once the text names it.
        q->SQL << QStringLiteral("   AND sequencial_categoria_entrada = :codigo");
        q->ParamByName(QStringLiteral("codigo")).SetAsInteger(codigo);
        q->Open();
    }
    return q;
}

// The same contract as qPesquisaCategoriaEntrada: unopened for 0, open for a given code. The
// filter differs: it takes active categories marked as complement and does not look at
// VISIBILIDADE.
std::unique_ptr<db::Query> TF_ItemFaturamentoDetalheNotasFiscais::qPesquisaCategoriaComplemento(int codigo) {
    auto q = std::make_unique<db::Query>(db::Data_Base());
    q->SQL = {
        QStringLiteral("SELECT /*PRG# 3331*/ sequencial_categoria_entrada \"Código\", descricao \"Descrição\""),
        QStringLiteral("  FROM ORBEX_MAT.CATEGORIA_NOTA_ENTRADA"),
        QStringLiteral(" WHERE nota_complemento = 1 AND ativa = 1"),
    };
    if (codigo != 0) {
        q->SQL << QStringLiteral("   AND sequencial_categoria_entrada = :codigo");
        q->ParamByName(QStringLiteral("codigo")).SetAsInteger(codigo);
        q->Open();
    }
    return q;
}

// Looks up the description for the typed code. A code that is not found empties the description
// but stays in the field, which shows the user that it is not valid. Code 0, or a row that is not
// being edited, changes nothing.
void TF_ItemFaturamentoDetalheNotasFiscais::DBEditCategoriaExit(ui::TObject*) {
    db::Query& linha = Linha();
    const int codigo = static_cast<int>(linha.FieldByName(QStringLiteral("CATEGORIA_NOTA_PROPRIA")).AsInteger());
    if (codigo == 0 || !forms::EmEdicao(linha)) return;
    const auto q = qPesquisaCategoriaEntrada(codigo);
    linha.FieldByName(QStringLiteral("DESCRICAO_CATEGORIA"))
        .SetAsString(q->IsEmpty() ? QString() : q->FieldByName(QStringLiteral("Descrição")).AsString());
}

void TF_ItemFaturamentoDetalheNotasFiscais::DBEditCategoriaKeyPress(ui::TObject* Sender, QChar& Key) {
    // Enter in the category edit opens the search, just like the button next to it.
    if (Key == QChar(ui::VK_RETURN)) b_CategoriaEntradaClick(Sender);
}

void TF_ItemFaturamentoDetalheNotasFiscais::b_CategoriaEntradaClick(ui::TObject*) {
    if (!b_CategoriaEntrada->Enabled()) return;
    // The lines are joined with line breaks so that the last word of one cannot run into the first
    // word of the next.
    const QString sql = qPesquisaCategoriaEntrada(0)->SQL.join(QLatin1Char('\n'));
    const QVariant escolhida = F_PesquisaGlobal5->Open(sql, 1, 2, 3, pgWordSearch);
    // The focus returns to the edit whether or not a category was chosen; a search closed without
    // a choice then leaves the line untouched.
    if (DBEditCategoria->CanFocus()) DBEditCategoria->SetFocus();
    if (escolhida.isNull()) return;
    db::Query& linha = Linha();
    if (!forms::EmEdicao(linha)) linha.Edit();
    linha.FieldByName(QStringLiteral("CATEGORIA_NOTA_PROPRIA")).SetValue(escolhida);
    // Setting the field from code does not fire the edit's exit event, so the lookup is called
    // here to bring the description along.
    DBEditCategoriaExit(DBEditCategoria);
}

// Fills the description of the complement category by the same rules as DBEditCategoriaExit.
// Besides the edit itself, cxDBRadioTipoNotaClick calls it after putting in the default category,
// and the search button after a choice.
void TF_ItemFaturamentoDetalheNotasFiscais::DBEditCategoriaComplementoExit(ui::TObject*) {
    db::Query& linha = Linha();
    const int codigo = static_cast<int>(linha.FieldByName(QStringLiteral("CATEGORIA_COMPLEMENTO")).AsInteger());
    if (codigo == 0 || !forms::EmEdicao(linha)) return;
    const auto q = qPesquisaCategoriaComplemento(codigo);
    linha.FieldByName(QStringLiteral("DESC_CATEGORIA_COMPLEMENTO"))
        .SetAsString(q->IsEmpty() ? QString() : q->FieldByName(QStringLiteral("Descrição")).AsString());
}

void TF_ItemFaturamentoDetalheNotasFiscais::DBEditCategoriaComplementoKeyPress(ui::TObject* Sender, QChar& Key) {
    if (Key == QChar(ui::VK_RETURN)) btnCategoriaComplementoClick(Sender);
}

void TF_ItemFaturamentoDetalheNotasFiscais::btnCategoriaComplementoClick(ui::TObject*) {
    // Enter in the edit arrives here too, so the button's enabled state is tested again before the
    // search opens.
    if (!btnCategoriaComplemento->Enabled()) return;
    const QString sql = qPesquisaCategoriaComplemento(0)->SQL.join(QLatin1Char('\n'));
    const QVariant escolhida = F_PesquisaGlobal5->Open(sql, 1, 2, 3, pgWordSearch);
    if (DBEditCategoriaComplemento->CanFocus()) DBEditCategoriaComplemento->SetFocus();
    if (escolhida.isNull()) return;
    db::Query& linha = Linha();
    if (!forms::EmEdicao(linha)) linha.Edit();
    // The first column of the search, the category code, is stored; the call below then fetches
    // its description.
    linha.FieldByName(QStringLiteral("CATEGORIA_COMPLEMENTO")).SetValue(escolhida);
    DBEditCategoriaComplementoExit(DBEditCategoriaComplemento);
}

// ---------------------------------------------------------------------------------------
// Species lines.

void TF_ItemFaturamentoDetalheNotasFiscais::b_adicionaEspecieClick(ui::TObject*) {
    // Enters a new species row for the current invoice line; the new row's keys are filled in by
    // Q_AcertoEspecieComplementoAfterInsert.
    if (!b_adicionaEspecie->Enabled()) return;
    db::Query& linha = Linha();
    // The species lines point at the invoice line: it goes to the database first.
    if (forms::EmEdicao(linha)) {
        linha.Post();
        // Posting may just place the row in the query's cache, so pending updates are sent on to
        // the database; otherwise a species row would refer to an invoice line that is not there
        // yet.
        if (linha.UpdatesPending()) linha.ApplyUpdates();
        // The line goes back into edit, so the user can carry on with the invoice after the
        // species is entered.
        linha.Edit();
    }
    // A query that is already open is left as it is, because reopening it would read the rows
    // again.
    if (!Q_AcertoEspecieComplemento.Active()) AbreEspecies();
    F_Especie->NovoRegistro(Q_AcertoEspecieComplemento);
}

void TF_ItemFaturamentoDetalheNotasFiscais::b_alteraEspecieClick(ui::TObject*) {
    // An empty grid has no current row to edit, so the click is ignored without a message; the
    // delete handler below does the same.
    if (!b_alteraEspecie->Enabled() || !Q_AcertoEspecieComplemento.Active() || Q_AcertoEspecieComplemento.IsEmpty()) return;
    F_Especie->AlteraRegistro(Q_AcertoEspecieComplemento);
}

void TF_ItemFaturamentoDetalheNotasFiscais::b_excluiEspecieClick(ui::TObject*) {
    if (!b_excluiEspecie->Enabled() || !Q_AcertoEspecieComplemento.Active() || Q_AcertoEspecieComplemento.IsEmpty()) return;
    F_Especie->ExcluiRegistro(Q_AcertoEspecieComplemento, true, 0);
}

// Runs for each new species row, before the user fills it in. The key is drawn from the sequence
// and the two links are copied from the current invoice line. This is where they are set: the
// update statement leaves them out, and without them AbreEspecies would not find the row again.
void TF_ItemFaturamentoDetalheNotasFiscais::Q_AcertoEspecieComplementoAfterInsert(db::DataSet& DataSet) {
    DataSet.FieldByName(QStringLiteral("ID_ACERTO_ESPECIE_COMPLEMENTO"))
        .SetAsFloat(ProximaSequencia(QStringLiteral("orbex_pec.sq_acerto_especie_complemento")));
    DataSet.FieldByName(QStringLiteral("ID_ACERTO")).SetValue(Linha().FieldByName(QStringLiteral("ID_ACERTO")).Value());
    DataSet.FieldByName(QStringLiteral("ID_ACERTO_NOTA_FISCAL"))
        .SetValue(Linha().FieldByName(QStringLiteral("ID_ACERTO_NOTA_FISCAL")).Value());
}

// Set after each opening, on the fields of the dataset just opened. The format affects the display
// alone; the stored values, and so the sum used in the check, keep their full precision.
void TF_ItemFaturamentoDetalheNotasFiscais::Q_AcertoEspecieComplementoAfterOpen(db::DataSet& DataSet) {
    DataSet.FieldByName(QStringLiteral("VALOR_UNITARIO")).DisplayFormat = QStringLiteral("##,###,##0.00");
    DataSet.FieldByName(QStringLiteral("VALOR_TOTAL")).DisplayFormat = QStringLiteral("##,###,##0.00");
}
