// The manual invoice editor's header totals, the apportionment of its discounts, the
// generation of its tax lines, and the "Tributação" tab with its tax-line commands and
// the tax-line dataset's events; the three small editors the form owns.

#include "src/outgoing/U_Nota_Avulsa_Detalhe.h"

#include <vector>

#include "platform/data/Database.h"
#include "platform/data/Errors.h"
#include "platform/ui/Dialogs.h"

#include "src/forms/BaseForms.h"
#include "src/frame/U_ORBEX.h"
#include "src/outgoing/NotaAvulsaCalculo.h"
#include "src/outgoing/NotaAvulsaEditorItem.h"
#include "src/outgoing/U_Nota_Avulsa.h"
#include "src/outgoing/U_Nota_Avulsa_Detalhe_Container.h"
#include "src/outgoing/U_Nota_Avulsa_Detalhe_Desconto.h"
#include "src/outgoing/U_Nota_Avulsa_Detalhe_Item.h"
#include "src/outgoing/U_Nota_Avulsa_Detalhe_Tributacao.h"

namespace {

// The taxation kinds' descriptions written into a posted line, by CODIGO_TIPO_TRIBUTACAO.
QString totaisDescricaoTributacao(qint64 codigo) {
    // The table is indexed by code minus one: code 5 reads entry 4, "Substituicao". Code 4 has an
    // empty entry that holds the place, so that 5 stays aligned. A code outside 1 to 5 returns an
    // empty text before the table is touched.
    static const char* const descricoes[] = {"Tributado", "Isentas", "Outras", "", "Substituicao"};
    if (codigo < 1 || codigo > 5) return {};
    return QString::fromLatin1(descricoes[codigo - 1]);
}

// The tax types a user may not enter by hand; Q_TributacaoBeforePost refuses them. The generation
// writes its lines through a stored procedure, which raises no dataset events, so this rule does
// not stop it.
bool totaisTipoManualProibido(qint64 tipo) { return tipo == 1 || tipo == 2 || tipo == 3 || tipo == 4 || tipo == 11; }

}  // namespace

// Each editor is recorded twice, in its own pointer and in a matching "viva"/"vivo" member.
// LiberaEditores tests both before it frees one, so a new editor added here needs the same pair
// and a branch there.
void TF_Nota_Avulsa_Detalhe::CriaEditores() {
    F_Tributacao = ui::Create<TF_Nota_Avulsa_Detalhe_Tributacao>(this);
    F_Desconto = ui::Create<TF_Nota_Avulsa_Detalhe_Desconto>(this);
    F_Container = ui::Create<TF_Nota_Avulsa_Detalhe_Container>(this);
    tributacaoViva_ = F_Tributacao;
    descontoVivo_ = F_Desconto;
    containerVivo_ = F_Container;
    // The item editor lives as long as this editor: its state carries from one item to
    // the next.
    TF_Nota_Avulsa_Detalhe_Item* item = ui::Create<TF_Nota_Avulsa_Detalhe_Item>(this);
    // The pages are built on the form's item query and header query, so the item editor works on
    // the same rows that Calcula_Valores adds up. EditorItem is set once the pages exist.
    item->CriaPaginas(Q_Item_Servico, Nota());
    EditorItem = item;
}

// Frees the three small editors that are still there, then the item editor. Clearing the three
// pointers at the end makes a second call pass over them.
void TF_Nota_Avulsa_Detalhe::LiberaEditores() {
    if (F_Tributacao != nullptr && tributacaoViva_) F_Tributacao->Free();
    if (F_Desconto != nullptr && descontoVivo_) F_Desconto->Free();
    if (F_Container != nullptr && containerVivo_) F_Container->Free();
    // The item editor is reached through a shared pointer that may belong to another form, so it
    // is freed only when this form is its owner.
    if (F_Nota_Avulsa_Detalhe_Item != nullptr && F_Nota_Avulsa_Detalhe_Item->Owner() == this) {
        // EditorItem is cleared before the object goes, because Calcula_Valores tests it against
        // null and would otherwise follow a pointer to a freed form.
        if (EditorItem == F_Nota_Avulsa_Detalhe_Item) EditorItem = nullptr;
        F_Nota_Avulsa_Detalhe_Item->Free();
    }
    F_Tributacao = nullptr;
    F_Desconto = nullptr;
    F_Container = nullptr;
}

QString TF_Nota_Avulsa_Detalhe::CodigoPaisEmpresa() const {
    // Read once per company: every item save asks it.
    const QVariant empresa = Nota().FieldByName(QStringLiteral("CODIGO_EMPRESA")).Value();
    // The remembered code serves only the same, non-null company. A null company goes to the query
    // each time, since a null key could match a pair that was never filled.
    if (paisEmpresa_.first == empresa && !empresa.isNull()) return paisEmpresa_.second;
    db::Query q(db::Data_Base());
    q.SQL = {QStringLiteral("SELECT /*PRG# 4488*/ P.CODIGO_PAIS FROM ORBEX_FIS.EMPRESA E"),
             QStringLiteral("  JOIN ORBEX_FIS.PAIS P ON P.ID_PAIS = E.ID_PAIS WHERE E.CODIGO_EMPRESA = :CODIGO_EMPRESA")};
    q.ParamByName(QStringLiteral("CODIGO_EMPRESA")).SetValue(empresa);
    q.Open();
    // The answer is kept with its company even when no row came back: an unknown company gives an
    // empty code and is not asked for again until the company changes.
    paisEmpresa_ = {empresa, q.IsEmpty() ? QString() : q.FieldByName(QStringLiteral("CODIGO_PAIS")).AsString().trimmed()};
    return paisEmpresa_.second;
}

// Reads the note's state row again. ValidaNaturezaSaida takes UF_CLIENTE_FORNECEDOR from this
// dataset without opening it, so this has to run first whenever the note's party may have changed.
void TF_Nota_Avulsa_Detalhe::ReabreUF() {
    Q_UF.Close();
    Q_UF.ParamByName(QStringLiteral("SEQUENCIAL_NOTA_SAIDA")).SetValue(Nota().FieldByName(QStringLiteral("SEQUENCIAL_NOTA_SAIDA")).Value());
    Q_UF.Open();
}

// Returns the nature's name when the note may use it. Otherwise it shows the reason and returns no
// value, so a caller needs only to stop, without a message of its own. The code is compared with
// the states of the company and of the note's party.
std::optional<QString> TF_Nota_Avulsa_Detalhe::ValidaNaturezaSaida(double codigo) {
    db::Query q(db::Data_Base());
    q.SQL = {QStringLiteral("SELECT /*PRG# 4488*/ N.NOME, N.TIPO_NATUREZA,"),
             QStringLiteral("       (SELECT E.UF FROM ORBEX_FIS.EMPRESA E WHERE E.CODIGO_EMPRESA = :CODIGO_EMPRESA) UF_EMPRESA"),
             QStringLiteral("  FROM ORBEX_MAT.NATUREZA_OPERACAO N"),
             QStringLiteral(" WHERE N.CODIGO_NATUREZA_OPERACAO = :CODIGO AND N.OPERACAO = 'S'")};
    q.ParamByName(QStringLiteral("CODIGO")).SetAsFloat(codigo);
    q.ParamByName(QStringLiteral("CODIGO_EMPRESA")).SetValue(Nota().FieldByName(QStringLiteral("CODIGO_EMPRESA")).Value());
    q.Open();
    auto erro = [](const QString& texto) {
        ui::MessageDlg(texto, ui::MsgDlgType::Error, ui::mbOK);
        return std::optional<QString>();
    };
    // The query accepts outgoing natures alone (OPERACAO = 'S'), so a code that exists with
    // another operation is also reported as nonexistent.
    if (q.IsEmpty()) return erro(QStringLiteral("Natureza de Operação inexistente !"));
    const QString tipo = q.FieldByName(QStringLiteral("TIPO_NATUREZA")).AsString();
    const QString ufEmpresa = q.FieldByName(QStringLiteral("UF_EMPRESA")).AsString();
    // With no state row the note's state is an empty text. It then differs from a company state
    // that is filled in, and the note is judged as one to another state.
    const QString ufNota = Q_UF.IsEmpty() ? QString() : Q_UF.FieldByName(QStringLiteral("UF_CLIENTE_FORNECEDOR")).AsString();
    // The three tests pair the states with the kind of nature. For a company in SP, a party in SP
    // needs "DE", a party in MG needs "FE" and a party in "EX" needs "EI".
    if (ufEmpresa == ufNota && tipo != QLatin1String("DE"))
        return erro(QStringLiteral("Não pode utilizar esta Natureza de Operação, pois não é de Dentro do Estado!"));
    if (ufNota == QLatin1String("EX") && tipo != QLatin1String("EI"))
        return erro(QStringLiteral("Não pode utilizar esta Natureza de Operação, pois não é Exportação/Importação !"));
    // "EX" is left out here because the test above has already settled it; without that, a valid
    // "EI" nature would be refused for not being "FE".
    if (ufEmpresa != ufNota && tipo != QLatin1String("FE") && ufNota != QLatin1String("EX"))
        return erro(QStringLiteral("Não pode utilizar esta Natureza de Operação, pois não é Fora do Estado!"));
    return q.FieldByName(QStringLiteral("NOME")).AsString();
}

// ---- Totals ----------------------------------------------------------------------

void TF_Nota_Avulsa_Detalhe::Calcula_Valores() {
    // Gathers the header, its discounts and the item rows into plain structures, lets
    // outgoing::Calcula_Valores do the arithmetic, and writes the results back to the header.
    // Nothing is posted here: the header is left in edit and saving it is up to the caller.
    db::Query& nota = Nota();
    auto campo = [&nota](const char* nome) -> db::Field& { return nota.FieldByName(QString::fromLatin1(nome)); };
    outgoing::NotaTotais n;
    // The total of products, the IPI and the discount are both inputs and results: the values read
    // here may be those written by the previous run.
    n.totalProdutos = campo("TOTAL_PRODUTOS").AsFloat();
    n.valorIpi = campo("VALOR_IPI").AsFloat();
    n.descontoValor = campo("DESCONTO_VALOR").AsFloat();
    n.despesasAcessorias = campo("DESPESAS_ACESSORIAS").AsFloat();
    n.incideIss = F_Nota_Avulsa->Incide_ISS == 1;
    // These two options live in the item editor, not in the note's fields. Without an item editor
    // both count as false.
    n.lancarItemValorTotal = EditorItem != nullptr && EditorItem->LancarItemValorTotal();
    n.notaComplementar = EditorItem != nullptr && EditorItem->NotaComplementar();
    {
        db::Query descontos(db::Data_Base());
        // A sum over no rows is null in SQL. NVL turns it into 0, so a note without header
        // discounts still returns one row with a number.
        descontos.SQL = {QStringLiteral("SELECT /*PRG# 4488*/ NVL(SUM(VALOR), 0) VALOR FROM ORBEX_MAT.NOTA_SAIDA_DESCONTO"),
                         QStringLiteral(" WHERE SEQUENCIAL_NOTA_SAIDA = :SEQUENCIAL_NOTA_SAIDA")};
        descontos.ParamByName(QStringLiteral("SEQUENCIAL_NOTA_SAIDA")).SetValue(campo("SEQUENCIAL_NOTA_SAIDA").Value());
        descontos.Open();
        n.descontosCabecalho = descontos.FieldByName(QStringLiteral("VALOR")).AsFloat();
    }

    // The rows already read, without moving the grid's row and without a statement.
    std::vector<outgoing::ItemTotais> itens;
    db::Query& q = Q_Item_Servico;
    // A closed item query leaves the list empty, and the totals are then worked out from the
    // header values alone.
    if (q.Active()) {
        itens.reserve(static_cast<size_t>(q.RecordCount()));
        auto f = [&q](const char* nome) -> db::Field& { return q.FieldByName(QString::fromLatin1(nome)); };
        // The fields are looked up by name once, outside the loop. Each reference then gives the
        // value of whichever row BeginViewRow has selected.
        db::Field& unidade = f("CODIGO_UNIDADE_MEDIDA");
        db::Field& quantidade = f("QUANTIDADE");
        db::Field& peso = f("PESO");
        db::Field& unitario = f("VALOR_UNITARIO");
        db::Field& total = f("VALOR_TOTAL");
        db::Field& descontoValor = f("DESCONTO_VALOR");
        db::Field& descontoPercentual = f("DESCONTO_PERCENTUAL");
        db::Field& inss = f("INSS");
        db::Field& irrf = f("IRRF");
        db::Field& iss = f("ISS");
        db::Field& ipi = f("IPI");
        db::Field& ipiValor = f("IPI_VALOR");
        db::Field& st = f("VALOR_ICMS_ST");
        for (int linha = 0; linha < q.RecordCount(); ++linha) {
            // Every value of the row has to be copied between BeginViewRow and EndViewRow. The
            // mark returned here is what EndViewRow takes back, so a new exit from this loop body
            // must not skip it.
            const int marca = q.BeginViewRow(linha);
            outgoing::ItemTotais it;
            it.codigoUnidadeMedida = unidade.AsString();
            it.quantidade = quantidade.AsFloat();
            it.peso = peso.AsFloat();
            it.valorUnitario = unitario.AsFloat();
            it.valorTotal = total.AsFloat();
            it.descontoValor = descontoValor.AsFloat();
            it.descontoPercentual = descontoPercentual.AsFloat();
            it.inss = inss.AsFloat();
            it.irrf = irrf.AsFloat();
            it.iss = iss.AsFloat();
            it.ipi = ipi.AsFloat();
            it.ipiValor = ipiValor.AsFloat();
            it.valorIcmsSt = st.AsFloat();
            q.EndViewRow(marca);
            itens.push_back(std::move(it));
        }
    }
    const outgoing::TotaisCalculados t = outgoing::Calcula_Valores(n, itens);
    // Fields can be written only while the header is in edit. A header already being edited or
    // inserted is left in its state, so the user's pending changes stay.
    if (!forms::EmEdicao(nota)) nota.Edit();
    campo("TOTAL_PRODUTOS").SetAsFloat(t.totalProdutos);
    campo("VALOR_IPI").SetAsFloat(t.valorIpi);
    campo("VALOR_TOTAL").SetAsFloat(t.valorTotal);
    campo("DESCONTO_VALOR").SetAsFloat(t.descontoValor);
    campo("PESO_BRUTO").SetAsFloat(t.pesoBruto);
    campo("PESO_LIQUIDO").SetAsFloat(t.pesoLiquido);
    campo("QUANTIDADE_VOLUMES").SetAsFloat(t.quantidadeVolumes);
    campo("VALOR_ICMS_ST").SetAsFloat(t.valorIcmsSt);
}

// Leaves the apportionment to a database procedure, which receives the note's key and nothing
// else. It opens no transaction of its own.
void TF_Nota_Avulsa_Detalhe::RateiaDesconto() {
    db::StoredProc rateio(db::Data_Base(), QStringLiteral("orbex_mat.pkg_item_nota_servico__rateio_valor_desconto"));
    rateio.AddParam(QStringLiteral("p_sequencial_nota")).SetValue(Nota().FieldByName(QStringLiteral("SEQUENCIAL_NOTA_SAIDA")).Value());
    rateio.ExecProc();
}

// The generation runs in the caller's transaction (the item's save, the header's),
// so that a failure after it leaves the tax lines as they were.
void TF_Nota_Avulsa_Detalhe::GerarTributacaoNota(int reprocesso) {
    // The one call to the generation, shared by the branches below so that they differ only in
    // when it runs.
    auto gera = [this] {
        db::StoredProc procedimento(db::Data_Base(), QStringLiteral("orbex_fis.pkg_tributacao_saida__gera_tributacao_nota_avulsa"));
        procedimento.AddParam(QStringLiteral("p_sequencial_nota_saida")).SetValue(Nota().FieldByName(QStringLiteral("SEQUENCIAL_NOTA_SAIDA")).Value());
        procedimento.ExecProc();
    };
    // With utiliza_nfe at 1 the lines are generated without a question. Otherwise they are
    // regenerated if the note already has some; if it has none, only when reprocesso is 1 and the
    // user answers yes. So utiliza_nfe 0, no lines and reprocesso 0 generates nothing and asks
    // nothing.
    if (utiliza_nfe == 1) {
        gera();
    } else {
        // The lines are read again before the emptiness test, so the choice rests on what the
        // database holds for this note now and not on an earlier read.
        ReabreTributacao();
        if (!Q_Tributacao.IsEmpty())
            gera();
        else if (reprocesso == 1 &&
                 ui::MessageDlg(QStringLiteral("Atenção! O sistema irá reprocessar a Tributação Saída! Deseja continuar?"),
                                ui::MsgDlgType::Information, ui::mbYesNo) == ui::mrYes)
            gera();
    }
    // Runs on every path that raises no error, so the grid shows the stored lines whether or not
    // anything was generated.
    ReabreTributacao();
}

// Does nothing unless the form is in edit, so just passing through the field leaves the note
// alone. The discount is apportioned first, the tax lines are generated after it, and the totals
// come last. The argument 1 lets a note without tax lines ask whether to create them.
void TF_Nota_Avulsa_Detalhe::DBEditDespesasExit(ui::TObject*) {
    if (!EmEdicao()) return;
    RateiaDesconto();
    GerarTributacaoNota(1);
    Calcula_Valores();
}

// ---- Tax lines ---------------------------------------------------------------------

void TF_Nota_Avulsa_Detalhe::CriaTributacao() {
    Q_Tributacao.Name = QStringLiteral("Q_Tributacao");
    // The select joins three tables, so the update object carries the statements that write a
    // line, and they touch TRIBUTACAO_SAIDA alone. The columns taken from the joins are for
    // display.
    Q_Tributacao.CachedUpdates = true;
    Q_Tributacao.UpdateObject = &UPD_Tributacao;
    // The line's key is ID_TRIBUTACAO_SAIDA; the screen knows it as
    // SEQUENCIAL_TRIBUTACAO_SAIDA.
    Q_Tributacao.SQL = {
        QStringLiteral("SELECT /*PRG# 4488*/ T.ID_TRIBUTACAO_SAIDA SEQUENCIAL_TRIBUTACAO_SAIDA, T.SEQUENCIAL_NOTA_SAIDA,"),
        QStringLiteral("       T.CODIGO_NATUREZA_OPERACAO, T.CODIGO_TIPO_IMPOSTO, T.CODIGO_TIPO_TRIBUTACAO, T.BASE_CALCULO,"),
        QStringLiteral("       T.ALIQUOTA, T.IMPOSTO_DEBITADO, T.OBSERVACOES, T.ALIQUOTA_ICMS_CORRESP, T.ORIGEM,"),
        QStringLiteral("       CASE T.CODIGO_TIPO_TRIBUTACAO WHEN 1 THEN 'Tributado' WHEN 2 THEN 'Isentas' WHEN 3 THEN 'Outras'"),
        QStringLiteral("            WHEN 5 THEN 'Substituição' END DESCRICAO_TIPO_TRIBUTACAO,"),
        QStringLiteral("       TI.DESCRICAO DESCRICAO_TIPO_IMPOSTO,"),
        QStringLiteral("       N.CODIGO_NATUREZA_OPERACAO || ' - ' || N.NOME CODIGO_NOME_NATUREZA_OPERACAO,"),
        QStringLiteral("       N.NOME NOME_NATUREZA_OPERACAO"),
        QStringLiteral("  FROM ORBEX_FIS.TRIBUTACAO_SAIDA T"),
        QStringLiteral("  JOIN ORBEX_MAT.NATUREZA_OPERACAO N ON N.CODIGO_NATUREZA_OPERACAO = T.CODIGO_NATUREZA_OPERACAO"),
        QStringLiteral("  JOIN ORBEX_FIS.TIPO_IMPOSTO TI ON TI.CODIGO_TIPO_IMPOSTO = T.CODIGO_TIPO_IMPOSTO"),
        QStringLiteral(" WHERE T.SEQUENCIAL_NOTA_SAIDA = :SEQUENCIAL_NOTA_SAIDA"),
        QStringLiteral(" /* Clausula ORDER BY */ ORDER BY T.ID_TRIBUTACAO_SAIDA")};
    // TIPO_IMPOSTO and VALOR_IMPOSTO are the older names of the type and the tax the
    // other outgoing screens read: they follow the line.
    UPD_Tributacao.InsertSQL = {
        QStringLiteral("INSERT INTO ORBEX_FIS.TRIBUTACAO_SAIDA (ID_TRIBUTACAO_SAIDA, SEQUENCIAL_NOTA_SAIDA, CODIGO_NATUREZA_OPERACAO,"),
        QStringLiteral("  TIPO_IMPOSTO, CODIGO_TIPO_IMPOSTO, CODIGO_TIPO_TRIBUTACAO, BASE_CALCULO, ALIQUOTA, VALOR_IMPOSTO,"),
        QStringLiteral("  IMPOSTO_DEBITADO, OBSERVACOES, ALIQUOTA_ICMS_CORRESP)"),
        QStringLiteral("VALUES (:SEQUENCIAL_TRIBUTACAO_SAIDA, :SEQUENCIAL_NOTA_SAIDA, :CODIGO_NATUREZA_OPERACAO,"),
        QStringLiteral("  :CODIGO_TIPO_IMPOSTO, :CODIGO_TIPO_IMPOSTO, :CODIGO_TIPO_TRIBUTACAO, :BASE_CALCULO, :ALIQUOTA, :IMPOSTO_DEBITADO,"),
        QStringLiteral("  :IMPOSTO_DEBITADO, :OBSERVACOES, :ALIQUOTA_ICMS_CORRESP)")};
    // The row is found by the OLD_ value, the key as it was read. ORIGEM is written neither here
    // nor by the insert, so saving a line from this screen does not change its origin mark.
    UPD_Tributacao.ModifySQL = {
        QStringLiteral("UPDATE ORBEX_FIS.TRIBUTACAO_SAIDA SET SEQUENCIAL_NOTA_SAIDA = :SEQUENCIAL_NOTA_SAIDA,"),
        QStringLiteral("  CODIGO_NATUREZA_OPERACAO = :CODIGO_NATUREZA_OPERACAO, TIPO_IMPOSTO = :CODIGO_TIPO_IMPOSTO,"),
        QStringLiteral("  CODIGO_TIPO_IMPOSTO = :CODIGO_TIPO_IMPOSTO, CODIGO_TIPO_TRIBUTACAO = :CODIGO_TIPO_TRIBUTACAO,"),
        QStringLiteral("  BASE_CALCULO = :BASE_CALCULO, ALIQUOTA = :ALIQUOTA, VALOR_IMPOSTO = :IMPOSTO_DEBITADO,"),
        QStringLiteral("  IMPOSTO_DEBITADO = :IMPOSTO_DEBITADO, OBSERVACOES = :OBSERVACOES, ALIQUOTA_ICMS_CORRESP = :ALIQUOTA_ICMS_CORRESP"),
        QStringLiteral(" WHERE ID_TRIBUTACAO_SAIDA = :OLD_SEQUENCIAL_TRIBUTACAO_SAIDA")};
    UPD_Tributacao.DeleteSQL = {QStringLiteral("DELETE FROM ORBEX_FIS.TRIBUTACAO_SAIDA WHERE ID_TRIBUTACAO_SAIDA = :OLD_SEQUENCIAL_TRIBUTACAO_SAIDA")};

    QWidget* aba = TabTributacao->ClientWidget();
    PanelTributacao = new ui::TPanel(aba, QStringLiteral("PanelTributacao"));
    PanelTributacao->SetAlign(ui::alTop);
    PanelTributacao->SetHeight(32);
    PanelTributacao->SetCaption({});
    // The buttons are 96 wide and their left edges 100 apart (8, 108, 208, 308), which leaves a
    // gap of 4 between neighbours.
    auto botao = [this](const char* nome, const char* caption, int left) {
        auto* b = new ui::TSpeedButton(PanelTributacao->ClientWidget(), QString::fromLatin1(nome));
        b->SetBounds(left, 4, 96, 24);
        b->SetCaption(QString::fromUtf8(caption));
        return b;
    };
    B_Adiciona_Tributacao = botao("B_Adiciona_Tributacao", "Adi&ciona", 8);
    B_Modifica_Tributacao = botao("B_Modifica_Tributacao", "Modi&fica", 108);
    B_Exclui_Tributacao = botao("B_Exclui_Tributacao", "Exclu&i", 208);
    B_Reprocessar = botao("B_Reprocessar", "Re&processar", 308);

    DBGridTributacao = new ui::TDBGrid(aba, QStringLiteral("DBGridTributacao"));
    DBGridTributacao->SetAlign(ui::alClient);
    // The grid only displays: lines are added, changed and removed through F_Tributacao.
    DBGridTributacao->SetReadOnly(true);
    DBGridTributacao->SetDataSource(&DS_Tributacao);
    DBGridTributacao->AddColumn(QStringLiteral("CODIGO_NOME_NATUREZA_OPERACAO"), QStringLiteral("Natureza Operação"), 260);
    DBGridTributacao->AddColumn(QStringLiteral("DESCRICAO_TIPO_IMPOSTO"), QStringLiteral("Tipo Imposto"), 140);
    DBGridTributacao->AddColumn(QStringLiteral("DESCRICAO_TIPO_TRIBUTACAO"), QStringLiteral("Tipo Tributação"), 110);
    DBGridTributacao->AddColumn(QStringLiteral("BASE_CALCULO"), QStringLiteral("Base Cálculo"), 110);
    DBGridTributacao->AddColumn(QStringLiteral("ALIQUOTA"), QStringLiteral("Alíquota"), 80);
    DBGridTributacao->AddColumn(QStringLiteral("IMPOSTO_DEBITADO"), QStringLiteral("Imposto Debitado"), 110);

    PopupMenuTributacao = new ui::TPopupMenu(this, QStringLiteral("PopupMenuTributacao"));
    // A menu item clicks its button, so both run the same handler, which LigaTributacao assigns
    // later. The Enabled test matters for the shortcuts, which can fire without the menu having
    // opened and refreshed its items.
    auto clica = [](ui::TSpeedButton* b) { return [b](ui::TObject*) { if (b->Enabled()) b->Click(); }; };
    AdicionaTributacao1 = forms::CriaItemMenu(PopupMenuTributacao, QStringLiteral("AdicionaTributacao1"), QStringLiteral("Adi&ciona"),
                                              ui::ShortCut(ui::VK_INSERT, 0), clica(B_Adiciona_Tributacao));
    ModificaTributacao1 = forms::CriaItemMenu(PopupMenuTributacao, QStringLiteral("ModificaTributacao1"), QStringLiteral("Modi&fica"),
                                              ui::ShortCut(ui::VK_RETURN, 0), clica(B_Modifica_Tributacao));
    ExcluiTributacao1 = forms::CriaItemMenu(PopupMenuTributacao, QStringLiteral("ExcluiTributacao1"), QStringLiteral("Exclu&i"),
                                            ui::ShortCut(ui::VK_DELETE, ui::ssCtrl), clica(B_Exclui_Tributacao));
    Reprocessar1 = forms::CriaItemMenu(PopupMenuTributacao, QStringLiteral("Reprocessar1"), QStringLiteral("&Reprocessar"),
                                       ui::ShortCut('R', ui::ssAlt), clica(B_Reprocessar));
    DBGridTributacao->SetPopupMenu(PopupMenuTributacao);
}

// Connects the events to what CriaTributacao made, so it must run after it. It must also run
// before the first opening of Q_Tributacao, or that opening would miss the display formats and the
// state of the commands.
void TF_Nota_Avulsa_Detalhe::LigaTributacao() {
    Q_Tributacao.AfterOpen = [this](db::DataSet& d) { Q_TributacaoAfterOpen(d); };
    Q_Tributacao.AfterInsert = [this](db::DataSet& d) { Q_TributacaoAfterInsert(d); };
    Q_Tributacao.AfterScroll = [this](db::DataSet& d) { Q_TributacaoAfterScroll(d); };
    Q_Tributacao.BeforePost = [this](db::DataSet& d) { Q_TributacaoBeforePost(d); };
    B_Adiciona_Tributacao->OnClick = [this](ui::TObject* s) { B_Adiciona_TributacaoClick(s); };
    B_Modifica_Tributacao->OnClick = [this](ui::TObject* s) { B_Modifica_TributacaoClick(s); };
    B_Exclui_Tributacao->OnClick = [this](ui::TObject* s) { B_Exclui_TributacaoClick(s); };
    B_Reprocessar->OnClick = [this](ui::TObject* s) { B_ReprocessarClick(s); };
    // A double click goes through the Modify button, so a line whose change is barred cannot be
    // opened this way either.
    DBGridTributacao->OnDblClick = [this](ui::TObject*) {
        if (B_Modifica_Tributacao->Enabled()) B_Modifica_Tributacao->Click();
    };
    // The menu's items follow their buttons when it opens.
    PopupMenuTributacao->OnPopup = [this](ui::TObject*) {
        AdicionaTributacao1->SetEnabled(B_Adiciona_Tributacao->Enabled());
        ModificaTributacao1->SetEnabled(B_Modifica_Tributacao->Enabled());
        ExcluiTributacao1->SetEnabled(B_Exclui_Tributacao->Enabled());
        // Reprocess can be hidden as well as disabled, so its menu item needs the button to be
        // both enabled and visible.
        Reprocessar1->SetEnabled(B_Reprocessar->Enabled() && B_Reprocessar->Visible());
    };
    DBEditDespesas->OnExit = [this](ui::TObject* s) { DBEditDespesasExit(s); };
}

void TF_Nota_Avulsa_Detalhe::ReabreTributacao() {
    // The grid and the tax-line editor's controls hear of the new lines once.
    const db::ControlesDesligados desligados(Q_Tributacao);
    // The query is closed before the note's key is set because a parameter takes effect at the
    // next opening.
    Q_Tributacao.Close();
    Q_Tributacao.ParamByName(QStringLiteral("SEQUENCIAL_NOTA_SAIDA")).SetValue(Nota().FieldByName(QStringLiteral("SEQUENCIAL_NOTA_SAIDA")).Value());
    Q_Tributacao.Open();
}

// Switches the two commands that need a current line, button and menu item together. Add and
// Reprocess are left alone, as they make sense on an empty grid.
void TF_Nota_Avulsa_Detalhe::HabilitaComandosTributacao(bool alteraExclui) {
    B_Modifica_Tributacao->SetEnabled(alteraExclui);
    B_Exclui_Tributacao->SetEnabled(alteraExclui);
    ModificaTributacao1->SetEnabled(alteraExclui);
    ExcluiTributacao1->SetEnabled(alteraExclui);
}

// Formats are set at each opening, on the fields of the dataset just opened. Amounts show two
// decimals with thousands grouped and the rate shows four, so a rate of 18 appears with four zeros
// after the decimal separator.
void TF_Nota_Avulsa_Detalhe::Q_TributacaoAfterOpen(db::DataSet& DataSet) {
    for (const char* c : {"BASE_CALCULO", "IMPOSTO_DEBITADO"}) DataSet.FieldByName(QString::fromLatin1(c)).DisplayFormat = QStringLiteral(",0.00");
    DataSet.FieldByName(QStringLiteral("ALIQUOTA")).DisplayFormat = QStringLiteral(",0.0000");
}

// Gives a new line its defaults before the user sees it. The key comes from the sequence at once,
// so the line is identified before it is written; a cancelled line simply leaves a gap in the
// numbering.
void TF_Nota_Avulsa_Detalhe::Q_TributacaoAfterInsert(db::DataSet& DataSet) {
    auto campo = [&DataSet](const char* nome) -> db::Field& { return DataSet.FieldByName(QString::fromLatin1(nome)); };
    campo("SEQUENCIAL_TRIBUTACAO_SAIDA").SetAsFloat(ProximaSequencia(QStringLiteral("orbex_fis.sq_tributacao_saida")));
    campo("SEQUENCIAL_NOTA_SAIDA").SetValue(Nota().FieldByName(QStringLiteral("SEQUENCIAL_NOTA_SAIDA")).Value());
    campo("CODIGO_TIPO_TRIBUTACAO").SetAsInteger(1);
    // Zeros instead of nulls, so the numeric controls and the insert statement start from a
    // number.
    for (const char* c : {"BASE_CALCULO", "ALIQUOTA", "IMPOSTO_DEBITADO"}) campo(c).SetAsFloat(0);
}

// Decides for the current line whether it may be changed or deleted. With utiliza_nfe at 1, a line
// whose ORIGEM is "A" disables both commands; the same line with utiliza_nfe at 0 leaves them
// open. An empty dataset disables them too, and is tested before ORIGEM is read.
void TF_Nota_Avulsa_Detalhe::Q_TributacaoAfterScroll(db::DataSet& DataSet) {
    // A line the generation made is the generation's under NF-e: only a new generation
    // changes it.
    const bool gerada = !DataSet.IsEmpty() && DataSet.FieldByName(QStringLiteral("ORIGEM")).AsString() == QLatin1String("A");
    // A locked screen (the add command disabled with it) keeps them closed.
    HabilitaComandosTributacao(B_Adiciona_Tributacao->Enabled() && !DataSet.IsEmpty() && !(gerada && utiliza_nfe == 1));
}

// The gate for each line posted, new or changed. The checks run in order, and each failure shows
// its message and aborts, so the post goes on only when all of them pass.
void TF_Nota_Avulsa_Detalhe::Q_TributacaoBeforePost(db::DataSet& DataSet) {
    auto campo = [&DataSet](const char* nome) -> db::Field& { return DataSet.FieldByName(QString::fromLatin1(nome)); };
    // Abort leaves by an exception, so this does not return to its caller. The code after each
    // call counts on that: the name is read further down without another test.
    auto focaNatureza = [this] {
        // The post may come while the tax-line editor is not on screen, and a control that cannot
        // take focus must not be given it.
        if (F_Tributacao != nullptr && F_Tributacao->DBEdit1->CanFocus()) F_Tributacao->DBEdit1->SetFocus();
        db::Abort();
    };
    // 1, 2: a blank code names no nature.
    const QString codigo = campo("CODIGO_NATUREZA_OPERACAO").AsString().trimmed();
    // The whole trimmed text must be a number: " 5102 " becomes 5102, while "51a" leaves numero
    // false and is refused like a blank code.
    bool numero = false;
    const double natureza = codigo.toDouble(&numero);
    if (codigo.isEmpty() || !numero) {
        ui::MessageDlg(QStringLiteral("Natureza de Operação inexistente !"), ui::MsgDlgType::Error, ui::mbOK);
        focaNatureza();
    }
    // The state is read afresh because the note's party may have changed since Q_UF was last
    // opened, and the next check compares against it.
    ReabreUF();
    // 2, 3
    const std::optional<QString> nome = ValidaNaturezaSaida(natureza);
    // ValidaNaturezaSaida has already told the user why, so only the focus and the abort remain.
    if (!nome) focaNatureza();
    // 4
    campo("NOME_NATUREZA_OPERACAO").SetAsString(*nome);
    // Built in the same form as the select's column, code, " - " and name, so the grid shows the
    // new nature without reading the line again. These three descriptions appear in none of the
    // update statements.
    campo("CODIGO_NOME_NATUREZA_OPERACAO").SetAsString(codigo + QStringLiteral(" - ") + *nome);
    campo("DESCRICAO_TIPO_TRIBUTACAO").SetAsString(totaisDescricaoTributacao(campo("CODIGO_TIPO_TRIBUTACAO").AsInteger()));
    // 5
    db::Query tipo(db::Data_Base());
    // The type must be marked for outgoing use and linked to the country of the note's company. A
    // type that exists but belongs only to another country finds no row here.
    tipo.SQL = {QStringLiteral("SELECT /*PRG# 4488*/ TI.DESCRICAO FROM ORBEX_FIS.TIPO_IMPOSTO TI"),
                QStringLiteral("  JOIN ORBEX_FIS.PAIS_TIPO_IMPOSTO PTI ON PTI.CODIGO_TIPO_IMPOSTO = TI.CODIGO_TIPO_IMPOSTO"),
                QStringLiteral("  JOIN ORBEX_FIS.PAIS P ON P.ID_PAIS = PTI.ID_PAIS"),
                QStringLiteral("  JOIN ORBEX_FIS.EMPRESA E ON E.ID_PAIS = P.ID_PAIS"),
                QStringLiteral(" WHERE E.CODIGO_EMPRESA = :CODIGO_EMPRESA AND TI.SAIDA = 1 AND TI.CODIGO_TIPO_IMPOSTO = :TIPO")};
    tipo.ParamByName(QStringLiteral("CODIGO_EMPRESA")).SetValue(Nota().FieldByName(QStringLiteral("CODIGO_EMPRESA")).Value());
    // A type left blank arrives as null, which equals nothing in SQL, so it ends in the same
    // message as an unknown type.
    tipo.ParamByName(QStringLiteral("TIPO")).SetValue(campo("CODIGO_TIPO_IMPOSTO").Value());
    tipo.Open();
    if (tipo.IsEmpty()) {
        ui::MessageDlg(QStringLiteral("Tipo imposto inválido !"), ui::MsgDlgType::Error, ui::mbOK);
        db::Abort();
    }
    // 6
    if (totaisTipoManualProibido(campo("CODIGO_TIPO_IMPOSTO").AsInteger())) {
        // Reached with a type that is valid for the company but reserved for the generation, hence
        // a message different from the one above. It applies to changed lines as well as to new
        // ones.
        ui::MessageDlg(QStringLiteral("Tipo imposto inválido, não é permitido cadastrar manualmente o imposto informado!"),
                       ui::MsgDlgType::Error, ui::mbOK);
        db::Abort();
    }
}

void TF_Nota_Avulsa_Detalhe::B_Adiciona_TributacaoClick(ui::TObject*) {
    if (EmEdicao()) {
        // The header is saved before the editor opens, so the new line refers to a stored note.
        // The header then goes back into edit, so the user carries on where they were. If saving
        // raises an error, no line is started.
        Grava();
        Nota().Edit();
    }
    F_Tributacao->NovoRegistro(Q_Tributacao);
}

void TF_Nota_Avulsa_Detalhe::B_Modifica_TributacaoClick(ui::TObject*) {
    // The state is tested again here, along with the presence of a row, because the editor needs a
    // current line to work on.
    if (!B_Modifica_Tributacao->Enabled() || Q_Tributacao.IsEmpty()) return;
    F_Tributacao->AlteraRegistro(Q_Tributacao);
}

void TF_Nota_Avulsa_Detalhe::B_Exclui_TributacaoClick(ui::TObject*) {
    // The same guard as for changing a line: a barred command or an empty grid ends here, before
    // the editor is asked to delete.
    if (!B_Exclui_Tributacao->Enabled() || Q_Tributacao.IsEmpty()) return;
    F_Tributacao->ExcluiRegistro(Q_Tributacao);
}

void TF_Nota_Avulsa_Detalhe::B_ReprocessarClick(ui::TObject*) {
    db::Query& nota = Nota();
    // Pending header changes are saved first because the generation works in the database from the
    // note's key and would not see values held only on the screen.
    if (EmEdicao()) Grava();
    nota.Edit();
    db::Database& base = db::Data_Base();
    // The generation and the header it follows are one step: the header in edit, the
    // lines committed with nothing else pending.
    const bool propria = !base.InTransaction();
    // A transaction already open belongs to whoever started it, so it is neither committed nor
    // rolled back here. Only one started on this line is closed below.
    if (propria) base.StartTransaction();
    try {
        GerarTributacaoNota(1);
        // Also reached when the user declines the question in GerarTributacaoNota; the commit then
        // just ends a transaction in which nothing was generated.
        if (propria) base.Commit();
    } catch (...) {
        // The second test covers a failure that has already ended the transaction, where a
        // rollback would have nothing to undo. The error is passed on afterwards, so the user
        // still hears of it.
        if (propria && base.InTransaction()) base.Rollback();
        throw;
    }
}
