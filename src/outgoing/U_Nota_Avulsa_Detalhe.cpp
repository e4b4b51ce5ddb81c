/*
 * Builds and drives the editor of one manual outgoing invoice. Its fields are bound to the list's
 * Q_Nota_Saida, so editor and list share one current row, and F_Nota_Avulsa must exist before the
 * constructor runs. The constructor creates the controls and then wires them; FormShow loads the
 * parameters and the category in an order that its later steps depend on. Exit handlers check
 * typed codes and fill in descriptions, and the search buttons write a value and then run the same
 * handlers. Changing tabs saves a row being edited, and closing reloads the list.
 */
#include "src/outgoing/U_Nota_Avulsa_Detalhe.h"

#include "platform/data/Database.h"
#include "platform/data/Errors.h"
#include "platform/ui/Dialogs.h"

#include "src/forms/BaseForms.h"
#include "src/forms/C_PesquisaGlobal.h"
#include "src/forms/C_PesquisaGlobal2.h"
#include "src/frame/U_ORBEX.h"
#include "src/frame/U_ORBEX_Controles.h"
#include "src/outgoing/NotaAvulsaCabecalho.h"
#include "src/outgoing/NotaAvulsaCategoria.h"
#include "src/outgoing/NotaAvulsaCupom.h"
#include "src/outgoing/NumeracaoNotaAvulsa.h"
#include "src/outgoing/U_Nota_Avulsa.h"

// The constructor sets this pointer and OnDestroy clears it, so it is null while no editor exists.
TF_Nota_Avulsa_Detalhe* F_Nota_Avulsa_Detalhe = nullptr;

namespace {

// Takes the position and width from the shared form helper and adds the data source, which makes
// the edit show and change the bound column directly.
ui::TDBEdit* nadEdit(QWidget* pai, db::DataSource* fonte, const QString& nome, const QString& campo, int left, int top, int width) {
    ui::TDBEdit* e = forms::CriaDBEdit(pai, nome, campo, left, top, width);
    e->SetDataSource(fonte);
    return e;
}

// A shown text: read-only, greyed.
ui::TDBEdit* nadTexto(QWidget* pai, db::DataSource* fonte, const QString& nome, const QString& campo, int left, int top, int width) {
    ui::TDBEdit* e = nadEdit(pai, fonte, nome, campo, left, top, width);
    e->SetReadOnly(true);
    e->SetColor(ui::clBtnFace);
    e->SetTabStop(false);
    return e;
}

// Builds a read-only grid that fills its parent. The field names are ASCII, but the titles carry
// accents and so are decoded as UTF-8; decoding them as Latin-1 would garble "Descrição". Each
// column starts 110 wide.
ui::TDBGrid* nadGrade(QWidget* pai, const QString& nome, db::DataSource* fonte,
                      std::initializer_list<std::pair<const char*, const char*>> colunas) {
    auto* grade = new ui::TDBGrid(pai, nome);
    grade->SetAlign(ui::alClient);
    grade->SetReadOnly(true);
    grade->SetDataSource(fonte);
    for (const auto& [campo, titulo] : colunas) grade->AddColumn(QString::fromLatin1(campo), QString::fromUtf8(titulo), 110);
    return grade;
}

// Reloads a detail query for one invoice. The query's text must contain :SEQUENCIAL_NOTA_SAIDA,
// since that is the one parameter bound here.
void nadReabre(db::Query& q, double chave) {
    q.Close();
    q.ParamByName(QStringLiteral("SEQUENCIAL_NOTA_SAIDA")).SetAsFloat(chave);
    q.Open();
}

// The coupon fields are enabled or locked together (window or menu colour).
template <class Control>
void nadHabilita(Control* c, bool habilita) {
    c->SetEnabled(habilita);
    c->SetColor(habilita ? ui::clWindow : ui::clMenu);
}

}  // namespace

TF_Nota_Avulsa_Detalhe::TF_Nota_Avulsa_Detalhe(QWidget* owner)
    : TF_DetailGrid2(owner, QStringLiteral("F_Nota_Avulsa_Detalhe")),
      Q_Parametros(db::Data_Base()),
      Q_ModalidadeFrete(db::Data_Base()),
      Q_UF(db::Data_Base()),
      Q_Item_Servico(db::Data_Base()),
      Upd_Item_Servico(db::Data_Base()),
      Q_Titulo_Receber(db::Data_Base()),
      Q_Tributacao(db::Data_Base()),
      UPD_Tributacao(db::Data_Base()),
      Q_NotaSaidaDocumentos(db::Data_Base()),
      UPDNotaSaidaDocumentos(db::Data_Base()),
      Q_Divergencias(db::Data_Base()),
      Q_Container(db::Data_Base()),
      UPD_Container(db::Data_Base()),
      Q_Gera_Titulo(db::Data_Base(), QStringLiteral("ORBEX_MAT.PKG_NOTA_SAIDA.GERAR_TITULO_NOTA_SAIDA_AVULSA")) {
    // Published before the controls are built, so code run during construction can already reach
    // the editor through the global pointer.
    F_Nota_Avulsa_Detalhe = this;
    SetCaption(QStringLiteral("Detalhes da Nota Fiscal de Saída Manual"));
    SetClientSize(1000, 660);

    // The NVLs turn unset flags into 0 and an unset XML version into '3.10', so the readers of
    // these columns need no null test of their own. They must still handle a company that has no
    // row at all.
    Q_Parametros.SQL = {
        QStringLiteral("SELECT /*PRG# 4488*/ NVL(CONTROLA_NUMERACAO_NOTA, 0) CONTROLA_NUMERACAO_NOTA,"),
        QStringLiteral("       NVL(UTILIZA_SELO_FISCAL, 0) UTILIZA_SELO_FISCAL, SERIE_NFE_SAI_PRODUTOR_RURAL,"),
        QStringLiteral("       ESPECIE_NFE_SAI_PRODUTOR_RURAL, NVL(VERSAO_XML_NFE, '3.10') VERSAO_XML_NFE"),
        QStringLiteral("  FROM ORBEX_VEN.PARAMETROS WHERE CODIGO_EMPRESA = :CODIGO_EMPRESA")};
    // CODIGO is the value stored in the invoice's TIPO_FRETE: modality 0 becomes 'C', 1 becomes
    // 'F', and the rest keep their number as text, so 9 is stored as '9'. The fixed list of six
    // modalities applies up to version 3; a :VERSAO_XML above 3 makes the second condition true
    // and lists them all.
    Q_ModalidadeFrete.SQL = {
        QStringLiteral("SELECT /*PRG# 4488*/ CASE M.MODALIDADE WHEN 0 THEN 'C' WHEN 1 THEN 'F' ELSE TO_CHAR(M.MODALIDADE) END CODIGO,"),
        QStringLiteral("       M.MODALIDADE || ' - ' || SUBSTR(M.DESCRICAO, 1, 120) DESCRICAO"),
        QStringLiteral("  FROM ORBEX_FIS.MODALIDADE_FRETE_NFE M"),
        QStringLiteral(" WHERE M.MODALIDADE IN (0, 1, 2, 3, 4, 9) OR :VERSAO_XML > 3"),
        QStringLiteral(" ORDER BY M.MODALIDADE")};
    // Reads the state from the stored invoice, not from the row being edited, so a change shows
    // here only after a save and a reopening.
    Q_UF.SQL = {QStringLiteral("SELECT /*PRG# 4488*/ UF UF_CLIENTE_FORNECEDOR FROM ORBEX_MAT.NOTA_SAIDA"),
                QStringLiteral(" WHERE SEQUENCIAL_NOTA_SAIDA = :SEQUENCIAL_NOTA_SAIDA")};
    // The titles are found through the relationship table, with outer joins so that a title
    // lacking a species, index or origin company is still listed. VALOR_LIQUIDO treats missing
    // amounts as zero: 100 with 30 received gives 70, and 100 with nothing received stays 100.
    Q_Titulo_Receber.SQL = {
        QStringLiteral("SELECT /*PRG# 4488*/ T.SEQUENCIAL_TITULO_RECEBER, ET.CODIGO_ESPECIE, ET.DESCRICAO DESCRICAO_ESPECIE,"),
        QStringLiteral("       T.NUMERO_TITULO, T.CODIGO_CLIENTE, T.CODIGO_EMPENHO,"),
        QStringLiteral("       EM.DESCRICAO DESCRICAO_EMPENHO, T.DATA_EMISSAO, T.DATA_VENCIMENTO, T.DATA_VENCIMENTO_ORIGINAL,"),
        QStringLiteral("       T.VALOR, T.VALOR_RECEBIDO, T.DESPESAS, T.ABATIMENTO, T.DESCONTO, T.MULTA, T.MORA_DIARIA,"),
        QStringLiteral("       T.DATA_BAIXA, T.CODIGO_TIPO_BAIXA, NVL(T.VALOR, 0) - NVL(T.VALOR_RECEBIDO, 0) VALOR_LIQUIDO,"),
        QStringLiteral("       SUBSTR(ORBEX_FIN.DESCRICAO_TITULO_RECEBER(T.SEQUENCIAL_TITULO_RECEBER), 1, 40) DESCRICAO_TITULO,"),
        QStringLiteral("       SUBSTR(ORBEX_FIN.DESCRICAO_REPRESENTANTE(NVL(T.CODIGO_REPRESENTANTE, 0)), 1, 40) RAZAO_SOCIAL_REPRESENTANTE,"),
        QStringLiteral("       ORBEX_FIN.DATA_LIQUIDACAO(T.SEQUENCIAL_TITULO_RECEBER) DATA_LIQUIDACAO,"),
        QStringLiteral("       EO.RAZAO_SOCIAL RAZAO_SOCIAL_EMPRESA_ORIGEM, I.DESCRICAO DESCRICAO_INDICE, EC.DESCRICAO DESCRICAO_ESPECIE_COBRANCA"),
        QStringLiteral("  FROM ORBEX_FIN.RELACIONAMENTO_TITULO_RECEBER R"),
        QStringLiteral("  JOIN ORBEX_FIN.TITULO_RECEBER T ON T.SEQUENCIAL_TITULO_RECEBER = R.SEQUENCIAL_TITULO_RECEBER"),
        QStringLiteral("  LEFT JOIN ORBEX_FIN.ESPECIE_TITULO ET ON ET.SEQUENCIAL_ESPECIE_TITULO = T.SEQUENCIAL_ESPECIE_TITULO"),
        QStringLiteral("  LEFT JOIN ORBEX_GER.EMPENHO EM ON EM.CODIGO_EMPENHO = T.CODIGO_EMPENHO"),
        QStringLiteral("  LEFT JOIN ORBEX_FIS.EMPRESA EO ON EO.CODIGO_EMPRESA = T.CODIGO_EMPRESA_ORIGEM"),
        QStringLiteral("  LEFT JOIN ORBEX_FIN.INDICE I ON I.CODIGO_INDICE = T.CODIGO_INDICE"),
        QStringLiteral("  LEFT JOIN ORBEX_FIN.ESPECIE_COBRANCA EC ON EC.ID_ESPECIE_COBRANCA = T.ID_ESPECIE_COBRANCA"),
        QStringLiteral(" WHERE R.SEQUENCIAL_NOTA_SAIDA = :SEQUENCIAL_NOTA_SAIDA"),
        QStringLiteral(" /* Clausula ORDER BY */ ORDER BY T.DATA_VENCIMENTO, T.SEQUENCIAL_TITULO_RECEBER")};
    Q_Divergencias.SQL = {QStringLiteral("SELECT /*PRG# 4488*/ D.DATA_DIVERGENCIA, D.DESCRICAO, D.VALOR_A, D.VALOR_B FROM ORBEX_MAT.NOTA_SAIDA_DIVERGENCIA D"),
                          QStringLiteral(" WHERE D.SEQUENCIAL_NOTA_SAIDA = :SEQUENCIAL_NOTA_SAIDA ORDER BY D.DATA_DIVERGENCIA")};

    // The order of these calls matters. CriaReferencias places its boxes on TabCorpo, which
    // CriaCorpo creates, and the body, carrier and remaining tabs need PageControl1 to exist.
    CriaCabecalho();
    PageControl1 = new ui::TPageControl(this, QStringLiteral("PageControl1"));
    PageControl1->SetAlign(ui::alClient);
    CriaCorpo();
    CriaReferencias();
    CriaTransportador();
    CriaOutrasAbas();
    b_conferir_nota = forms::CriaBotaoBarra(ToolBar1, QStringLiteral("b_conferir_nota"), QStringLiteral("Fec&har"),
                                            QStringLiteral("Efetua o Fechamento da Nota Fiscal"), forms::Glifo::OK, 5);
    B_Cancela = forms::CriaBotaoBarra(ToolBar1, QStringLiteral("B_Cancela"), QStringLiteral("&Cancela"),
                                      QStringLiteral("Efetua o Cancelamento da Nota Fiscal"), forms::Glifo::Cancela, 5);
    // The menu entry clicks the toolbar button instead of calling the handler, so both ways of
    // closing the invoice take the same path.
    Fechar1 = forms::CriaItemMenu(PopupMenu1, QStringLiteral("Fechar1"), QStringLiteral("Fecha&r"), ui::ShortCut('R', ui::ssCtrl),
                                  [this](ui::TObject*) { b_conferir_nota->Click(); });
    // Wiring comes after all the tabs are built, because LigaEventos assigns handlers straight to
    // the controls and would otherwise dereference null pointers.
    LigaEventos();
    LigaItens();
    LigaTributacao();
    LigaTitulos();
    LigaContainers();
    LigaDocumentosReferenciados();
    b_conferir_nota->OnClick = [this](ui::TObject* s) { b_conferir_notaClick(s); };
    B_Cancela->OnClick = [this](ui::TObject* s) { B_CancelaClick(s); };
    // Whoever frees the editor first (the list, or the module's shut-down, which frees
    // every form), the list never reaches a freed one.
    OnDestroy = [this](ui::TObject*) {
        // The pointer is cleared only if it still refers to this object, so destroying an older
        // editor does not hide a newer one.
        LiberaEditores();
        if (F_Nota_Avulsa_Detalhe == this) F_Nota_Avulsa_Detalhe = nullptr;
    };
}

// The editor keeps no copy of the invoice: this is the list's own query. An edit, a post or a
// close through this reference also affects the list.
db::Query& TF_Nota_Avulsa_Detalhe::Nota() const { return F_Nota_Avulsa->Q_Nota_Saida; }

// True while the invoice is being inserted or edited. The handlers use it as a guard before
// writing a field, because leaving a control also happens when the row is merely being read.
bool TF_Nota_Avulsa_Detalhe::EmEdicao() const {
    const db::DataSetState s = Nota().State();
    return s == db::DataSetState::Insert || s == db::DataSetState::Edit;
}

// Builds the strip above the tabs, bound to the list's data source. Code fields are editable and
// usually have a search button beside them, while the description next to each is a read-only text
// filled by the exit handlers.
void TF_Nota_Avulsa_Detalhe::CriaCabecalho() {
    db::DataSource* ds = &F_Nota_Avulsa->DS_Nota_Saida;
    PanelCabecalho = new ui::TPanel(this, QStringLiteral("PanelCabecalho"));
    PanelCabecalho->SetAlign(ui::alTop);
    PanelCabecalho->SetHeight(138);
    PanelCabecalho->SetCaption({});
    QWidget* p = PanelCabecalho->ClientWidget();
    forms::CriaRotulo(p, QStringLiteral("LabelEspecie"), QStringLiteral("Espécie"), 8, 4);
    DBEditEspecie = nadEdit(p, ds, QStringLiteral("DBEditEspecie"), QStringLiteral("ESPECIE"), 8, 20, 60);
    forms::CriaRotulo(p, QStringLiteral("LabelSerie"), QStringLiteral("Série"), 76, 4);
    DBEditSerie = nadEdit(p, ds, QStringLiteral("DBEditSerie"), QStringLiteral("SERIE"), 76, 20, 50);
    forms::CriaRotulo(p, QStringLiteral("LabelNota"), QStringLiteral("Número"), 134, 4);
    DBEditNota = nadEdit(p, ds, QStringLiteral("DBEditNota"), QStringLiteral("NOTA_SAIDA"), 134, 20, 90);
    forms::CriaRotulo(p, QStringLiteral("LabelChave"), QStringLiteral("Chave de Acesso NF-e"), 232, 4);
    DBEditChaveAcesso = nadEdit(p, ds, QStringLiteral("DBEditChaveAcesso"), QStringLiteral("CHAVE_ACESSO_NFE"), 232, 20, 330);
    LabelComplemento = forms::CriaRotulo(p, QStringLiteral("LabelComplemento"), QStringLiteral("Complemento"), 570, 4);
    DBEditComplemento = nadEdit(p, ds, QStringLiteral("DBEditComplemento"), QStringLiteral("NUMERO_COMPLEMENTO"), 570, 20, 90);
    DBCheckBoxNotaManual = new ui::TDBCheckBox(p, QStringLiteral("DBCheckBoxNotaManual"));
    DBCheckBoxNotaManual->SetBounds(672, 22, 220, 19);
    DBCheckBoxNotaManual->SetCaption(QStringLiteral("Nota Impressa Manualmente"));
    DBCheckBoxNotaManual->SetDataSource(ds);
    DBCheckBoxNotaManual->SetDataField(QStringLiteral("NOTA_MANUAL"));
    // The column stores "1" for ticked and "0" for unticked.
    DBCheckBoxNotaManual->ValueChecked = QStringLiteral("1");
    DBCheckBoxNotaManual->ValueUnchecked = QStringLiteral("0");

    forms::CriaRotulo(p, QStringLiteral("LabelCategoria"), QStringLiteral("Categoria"), 8, 46);
    DBEditCategoria = nadEdit(p, ds, QStringLiteral("DBEditCategoria"), QStringLiteral("SEQUENCIAL_CATEGORIA_PEDIDO"), 8, 62, 70);
    b_categoria = forms::CriaBotaoPesquisa(p, QStringLiteral("b_categoria"), 80, 61);
    DBEditDescricaoCategoria = nadTexto(p, ds, QStringLiteral("DBEditDescricaoCategoria"), QStringLiteral("DESCRICAO_CATEGORIA"), 106, 62, 250);
    forms::CriaRotulo(p, QStringLiteral("LabelCliente"), QStringLiteral("Cliente"), 364, 46);
    DBEditCliente = nadEdit(p, ds, QStringLiteral("DBEditCliente"), QStringLiteral("CODIGO_CLIENTE"), 364, 62, 70);
    b_cliente = forms::CriaBotaoPesquisa(p, QStringLiteral("b_cliente"), 436, 61);
    DBEditRazaoCliente = nadTexto(p, ds, QStringLiteral("DBEditRazaoCliente"), QStringLiteral("RAZAO_SOCIAL_CLIENTE"), 462, 62, 280);
    LabelPedido = forms::CriaRotulo(p, QStringLiteral("LabelPedido"), QStringLiteral("Pedido"), 750, 46);
    DBEditPedido = nadEdit(p, ds, QStringLiteral("DBEditPedido"), QStringLiteral("NUMERO_PEDIDO"), 750, 62, 80);
    b_pedido = forms::CriaBotaoPesquisa(p, QStringLiteral("b_pedido"), 832, 61);
    DBEditEmissaoPedido = nadTexto(p, ds, QStringLiteral("DBEditEmissaoPedido"), QStringLiteral("EMISSAO_PEDIDO"), 858, 62, 90);

    LabelPropriedade = forms::CriaRotulo(p, QStringLiteral("LabelPropriedade"), QStringLiteral("Propriedade Rural"), 8, 88);
    DBEditPropriedade = nadEdit(p, ds, QStringLiteral("DBEditPropriedade"), QStringLiteral("ID_PROPRIEDADE_RURAL"), 8, 104, 70);
    b_propriedade = forms::CriaBotaoPesquisa(p, QStringLiteral("b_propriedade"), 80, 103);
    DBEditDescricaoPropriedade = nadTexto(p, ds, QStringLiteral("DBEditDescricaoPropriedade"), QStringLiteral("DESCRICAO"), 106, 104, 250);
    PanelServico = new ui::TPanel(p, QStringLiteral("PanelServico"));
    PanelServico->SetBounds(364, 86, 590, 44);
    PanelServico->SetCaption({});
    // Starts hidden; the category decides whether the service activity is shown.
    PanelServico->SetVisible(false);
    QWidget* s = PanelServico->ClientWidget();
    forms::CriaRotulo(s, QStringLiteral("LabelAtividade"), QStringLiteral("Atividade de Serviço"), 4, 2);
    DBEditAtividade = nadEdit(s, ds, QStringLiteral("DBEditAtividade"), QStringLiteral("CODIGO_ATIVIDADE_SERVICO"), 4, 18, 90);
    b_atividade = forms::CriaBotaoPesquisa(s, QStringLiteral("b_atividade"), 96, 17);
    DBEditDescricaoAtividade = nadTexto(s, ds, QStringLiteral("DBEditDescricaoAtividade"), QStringLiteral("DESCRICAO_COD_ATIVIDADE"), 122, 18, 300);
}

// Builds the first tab: currency, dates, seal, amounts, payment terms and the two note texts.
// TabCorpo is also the page the editor opens on and returns to when a tab change is refused.
void TF_Nota_Avulsa_Detalhe::CriaCorpo() {
    db::DataSource* ds = &F_Nota_Avulsa->DS_Nota_Saida;
    TabCorpo = new ui::TTabSheet(PageControl1, QStringLiteral("TabCorpo"));
    TabCorpo->SetCaption(QStringLiteral("Corpo da Nota"));
    QWidget* p = TabCorpo->ClientWidget();
    forms::CriaRotulo(p, QStringLiteral("LabelIndice"), QStringLiteral("Moeda"), 8, 4);
    DBEditIndice = nadEdit(p, ds, QStringLiteral("DBEditIndice"), QStringLiteral("CODIGO_INDICE"), 8, 20, 60);
    b_indice = forms::CriaBotaoPesquisa(p, QStringLiteral("b_indice"), 70, 19);
    DBEditDescricaoIndice = nadTexto(p, ds, QStringLiteral("DBEditDescricaoIndice"), QStringLiteral("DESCRICAO_INDICE"), 96, 20, 160);
    forms::CriaRotulo(p, QStringLiteral("LabelSaida"), QStringLiteral("Data Saída"), 266, 4);
    DBDateSaida = forms::CriaDBDateEdit(p, QStringLiteral("DBDateSaida"), QStringLiteral("DATA_SAIDA"), 266, 20);
    DBDateSaida->SetDataSource(ds);
    forms::CriaRotulo(p, QStringLiteral("LabelEmissao"), QStringLiteral("Data Emissão"), 384, 4);
    DBDateEmissao = forms::CriaDBDateEdit(p, QStringLiteral("DBDateEmissao"), QStringLiteral("DATA_EMISSAO"), 384, 20);
    DBDateEmissao->SetDataSource(ds);
    LabelSelo = forms::CriaRotulo(p, QStringLiteral("LabelSelo"), QStringLiteral("Selo Fiscal"), 502, 4);
    DBEditSelo = nadEdit(p, ds, QStringLiteral("DBEditSelo"), QStringLiteral("SELO_FISCAL"), 502, 20, 90);
    DBEditSelo->SetMaxLength(8);

    // One row per amount field. The address of the member pointer lets the loop both create the
    // edit and store it in the form; mostrado marks the amounts that are displayed but not typed.
    const struct {
        ui::TDBEdit** edit;
        const char* nome;
        const char* campo;
        const char* rotulo;
        bool mostrado;
    } valores[] = {
        {&DBEditTotalProdutos, "DBEditTotalProdutos", "TOTAL_PRODUTOS", "Total Produtos", false},
        {&DBEditValorTotal, "DBEditValorTotal", "VALOR_TOTAL", "Valor Total", false},
        {&DBEditFrete, "DBEditFrete", "FRETE", "Frete", false},
        {&DBEditAliquotaFrete, "DBEditAliquotaFrete", "ALIQUOTA_FRETE", "Alíquota Frete", false},
        {&DBEditDespesas, "DBEditDespesas", "DESPESAS_ACESSORIAS", "Despesas Acessórias", false},
        {&DBEditIpi, "DBEditIpi", "VALOR_IPI", "Valor IPI", true},
        {&DBEditIcmsSt, "DBEditIcmsSt", "VALOR_ICMS_ST", "Valor ICMS ST", true},
        {&DBEditDesconto, "DBEditDesconto", "DESCONTO_VALOR", "Desconto", true},
    };
    // Each field is 112 wide and the next starts 120 further on, which leaves a gap of 8. The
    // eight fields thus start at 8, 128 and so on up to 848, and the last one ends at 960.
    int left = 8;
    for (const auto& v : valores) {
        ui::TLabel* rotulo = forms::CriaRotulo(p, QStringLiteral("Label_") + QString::fromLatin1(v.campo), QString::fromUtf8(v.rotulo), left, 46);
        *v.edit = nadEdit(p, ds, QString::fromLatin1(v.nome), QString::fromLatin1(v.campo), left, 62, 112);
        if (v.mostrado) (*v.edit)->SetEnabled(false);
        // The discount's label is the one label kept from this loop, because FormShow greys it
        // together with its field.
        if (v.edit == &DBEditDesconto) LabelDesconto = rotulo;
        left += 120;
    }
    forms::CriaRotulo(p, QStringLiteral("LabelCondicao"), QStringLiteral("Condição de Pagamento"), 8, 88);
    DBEditCondicao = nadEdit(p, ds, QStringLiteral("DBEditCondicao"), QStringLiteral("CODIGO_CONDICAO_PAGAMENTO"), 8, 104, 60);
    b_condicao = forms::CriaBotaoPesquisa(p, QStringLiteral("b_condicao"), 70, 103);
    DBEditDescricaoCondicao = nadTexto(p, ds, QStringLiteral("DBEditDescricaoCondicao"), QStringLiteral("DESCRICAO_CONDICAO_PAGAMENTO"), 96, 104, 250);
    forms::CriaRotulo(p, QStringLiteral("LabelEspecieCobranca"), QStringLiteral("Espécie de Cobrança"), 356, 88);
    DBEditEspecieCobranca = nadEdit(p, ds, QStringLiteral("DBEditEspecieCobranca"), QStringLiteral("ID_ESPECIE_COBRANCA"), 356, 104, 60);
    b_especie_cobranca = forms::CriaBotaoPesquisa(p, QStringLiteral("b_especie_cobranca"), 418, 103);
    DBEditDescricaoEspecieCobranca =
        nadTexto(p, ds, QStringLiteral("DBEditDescricaoEspecieCobranca"), QStringLiteral("DESCRICAO_ESPECIE_COBRANCA"), 444, 104, 250);
    forms::CriaRotulo(p, QStringLiteral("LabelCorpo"), QStringLiteral("Observações do Corpo"), 8, 130);
    DBMemoCorpo = new ui::TDBMemo(p, QStringLiteral("DBMemoCorpo"));
    DBMemoCorpo->SetBounds(8, 146, 476, 70);
    DBMemoCorpo->SetDataSource(ds);
    DBMemoCorpo->SetDataField(QStringLiteral("OBSERVACOES_CORPO"));
    forms::CriaRotulo(p, QStringLiteral("LabelAdicionais"), QStringLiteral("Informações Adicionais"), 492, 130);
    DBMemoAdicionais = new ui::TDBMemo(p, QStringLiteral("DBMemoAdicionais"));
    DBMemoAdicionais->SetBounds(492, 146, 490, 70);
    DBMemoAdicionais->SetDataSource(ds);
    DBMemoAdicionais->SetDataField(QStringLiteral("OBSERVACOES_ADICIONAIS"));
}

// Builds the two reference boxes at the foot of the body tab, one for an earlier invoice and one
// for a fiscal coupon. Both start hidden and are switched by AplicaConfiguracaoCategoria.
void TF_Nota_Avulsa_Detalhe::CriaReferencias() {
    db::DataSource* ds = &F_Nota_Avulsa->DS_Nota_Saida;
    QWidget* corpo = TabCorpo->ClientWidget();
    PanelReferencia = new ui::TGroupBox(corpo, QStringLiteral("PanelReferencia"));
    PanelReferencia->SetBounds(8, 224, 974, 64);
    PanelReferencia->SetCaption(QStringLiteral("Nota Referenciada"));
    PanelReferencia->SetVisible(false);
    QWidget* r = PanelReferencia->ClientWidget();
    forms::CriaRotulo(r, QStringLiteral("LabelEspecieReferencia"), QStringLiteral("Espécie"), 8, 16);
    DBEditEspecieReferencia = nadEdit(r, ds, QStringLiteral("DBEditEspecieReferencia"), QStringLiteral("ESPECIE_REFERENCIADA"), 8, 34, 60);
    forms::CriaRotulo(r, QStringLiteral("LabelSerieReferencia"), QStringLiteral("Série"), 76, 16);
    DBEditSerieReferencia = nadEdit(r, ds, QStringLiteral("DBEditSerieReferencia"), QStringLiteral("SERIE_REFERENCIADA"), 76, 34, 50);
    forms::CriaRotulo(r, QStringLiteral("LabelNumeroReferencia"), QStringLiteral("Número"), 134, 16);
    DBEditNumeroReferencia =
        nadEdit(r, ds, QStringLiteral("DBEditNumeroReferencia"), QStringLiteral("NUMERO_NOTA_REFERENCIADA"), 134, 34, 90);
    B_Nota_Referencia = forms::CriaBotaoPesquisa(r, QStringLiteral("B_Nota_Referencia"), 226, 33);
    forms::CriaRotulo(r, QStringLiteral("LabelDataReferencia"), QStringLiteral("Emissão"), 258, 16);
    DBEditDataReferencia = nadTexto(r, ds, QStringLiteral("DBEditDataReferencia"), QStringLiteral("DATA_EMISSAO_REFERENCIADA"), 258, 34, 90);
    DBRadioFinalidade = new ui::TDBRadioGroup(r, QStringLiteral("DBRadioFinalidade"));
    DBRadioFinalidade->SetBounds(360, 14, 260, 44);
    DBRadioFinalidade->SetCaption(QStringLiteral("Finalidade"));
    DBRadioFinalidade->SetColumns(2);
    DBRadioFinalidade->SetItems({QStringLiteral("Complemento"), QStringLiteral("Ajuste")});
    // Items and values pair up by position: "Complemento" stores "2" and "Ajuste" stores "3". A
    // new option must be added to both lists at the same place.
    DBRadioFinalidade->SetValues({QStringLiteral("2"), QStringLiteral("3")});
    DBRadioFinalidade->SetDataSource(ds);
    DBRadioFinalidade->SetDataField(QStringLiteral("FINALIDADE_EMISSAO"));

    PanelCupom = new ui::TGroupBox(corpo, QStringLiteral("PanelCupom"));
    // This box has exactly the same bounds as PanelReferencia, so the two are alternatives; if
    // both were visible, one would cover the other.
    PanelCupom->SetBounds(8, 224, 974, 64);
    PanelCupom->SetCaption(QStringLiteral("Cupom Fiscal Referenciado"));
    PanelCupom->SetVisible(false);
    QWidget* c = PanelCupom->ClientWidget();
    forms::CriaRotulo(c, QStringLiteral("LabelCodigoPdv"), QStringLiteral("Equipamento ECF"), 8, 16);
    DBEditCodigoPdv = nadEdit(c, ds, QStringLiteral("DBEditCodigoPdv"), QStringLiteral("CODIGO_PDV"), 8, 34, 70);
    b_ecf = forms::CriaBotaoPesquisa(c, QStringLiteral("b_ecf"), 80, 33);
    DBEditNomePdv = nadTexto(c, ds, QStringLiteral("DBEditNomePdv"), QStringLiteral("NOME_PDV"), 106, 34, 220);
    forms::CriaRotulo(c, QStringLiteral("LabelNumeroCupom"), QStringLiteral("Número do Cupom"), 336, 16);
    DBEditNumeroCupom = nadEdit(c, ds, QStringLiteral("DBEditNumeroCupom"), QStringLiteral("NUMERO_CUPOM_FISCAL"), 336, 34, 90);
    btnPesquisaCupom = forms::CriaBotaoPesquisa(c, QStringLiteral("btnPesquisaCupom"), 428, 33);
    forms::CriaRotulo(c, QStringLiteral("LabelDataCupom"), QStringLiteral("Emissão do Cupom"), 460, 16);
    DBDateCupom = forms::CriaDBDateEdit(c, QStringLiteral("DBDateCupom"), QStringLiteral("DATA_EMISSAO_CUPOM_FISCAL"), 460, 34);
    DBDateCupom->SetDataSource(ds);
}

// Builds the carrier tab. The plate, the state and both weights can be typed, but a valid weighing
// overwrites them when the user leaves the ID_PESAGEM field.
void TF_Nota_Avulsa_Detalhe::CriaTransportador() {
    db::DataSource* ds = &F_Nota_Avulsa->DS_Nota_Saida;
    TabTransportador = new ui::TTabSheet(PageControl1, QStringLiteral("TabTransportador"));
    TabTransportador->SetCaption(QStringLiteral("Transportador/Volumes"));
    QWidget* p = TabTransportador->ClientWidget();
    forms::CriaRotulo(p, QStringLiteral("LabelTransportadora"), QStringLiteral("Transportadora"), 8, 4);
    DBEditTransportadora = nadEdit(p, ds, QStringLiteral("DBEditTransportadora"), QStringLiteral("SEQUENCIAL_TRANSPORTADORA"), 8, 20, 70);
    b_transportadora = forms::CriaBotaoPesquisa(p, QStringLiteral("b_transportadora"), 80, 19);
    DBEditRazaoTransportadora =
        nadTexto(p, ds, QStringLiteral("DBEditRazaoTransportadora"), QStringLiteral("RAZAO_SOCIAL_TRANSPORTADORA"), 106, 20, 300);
    forms::CriaRotulo(p, QStringLiteral("LabelModalidade"), QStringLiteral("Modalidade do Frete"), 416, 4);
    DBLookupModalidade = new ui::TDBLookupComboBox(p, QStringLiteral("DBLookupModalidade"));
    DBLookupModalidade->SetBounds(416, 20, 300, 21);
    // The combo lists Q_ModalidadeFrete through its data source and writes the selected CODIGO
    // into TIPO_FRETE, so the codes built in that query must match what the invoice stores.
    DBLookupModalidade->SetListSource(&DS_ModalidadeFrete);
    DBLookupModalidade->SetKeyField(QStringLiteral("CODIGO"));
    DBLookupModalidade->SetListField(QStringLiteral("DESCRICAO"));
    DBLookupModalidade->SetDataSource(ds);
    DBLookupModalidade->SetDataField(QStringLiteral("TIPO_FRETE"));

    forms::CriaRotulo(p, QStringLiteral("LabelPesagem"), QStringLiteral("Pesagem"), 8, 46);
    DBEditPesagem = nadEdit(p, ds, QStringLiteral("DBEditPesagem"), QStringLiteral("ID_PESAGEM"), 8, 62, 70);
    b_pesagem = forms::CriaBotaoPesquisa(p, QStringLiteral("b_pesagem"), 80, 61);
    forms::CriaRotulo(p, QStringLiteral("LabelPlaca"), QStringLiteral("Placa"), 114, 46);
    DBEditPlaca = nadEdit(p, ds, QStringLiteral("DBEditPlaca"), QStringLiteral("PLACA_VEICULO"), 114, 62, 90);
    forms::CriaRotulo(p, QStringLiteral("LabelUfPlaca"), QStringLiteral("UF"), 212, 46);
    DBEditUfPlaca = nadEdit(p, ds, QStringLiteral("DBEditUfPlaca"), QStringLiteral("UF_PLACA"), 212, 62, 36);
    forms::CriaRotulo(p, QStringLiteral("LabelQuantidadeVolumes"), QStringLiteral("Volumes"), 256, 46);
    DBEditQuantidadeVolumes = nadEdit(p, ds, QStringLiteral("DBEditQuantidadeVolumes"), QStringLiteral("QUANTIDADE_VOLUMES"), 256, 62, 70);
    forms::CriaRotulo(p, QStringLiteral("LabelEspecieVolumes"), QStringLiteral("Espécie Volumes"), 334, 46);
    DBEditEspecieVolumes = nadEdit(p, ds, QStringLiteral("DBEditEspecieVolumes"), QStringLiteral("ESPECIE_VOLUMES"), 334, 62, 130);
    forms::CriaRotulo(p, QStringLiteral("LabelPesoLiquido"), QStringLiteral("Peso Líquido"), 472, 46);
    DBEditPesoLiquido = nadEdit(p, ds, QStringLiteral("DBEditPesoLiquido"), QStringLiteral("PESO_LIQUIDO"), 472, 62, 100);
    forms::CriaRotulo(p, QStringLiteral("LabelPesoBruto"), QStringLiteral("Peso Bruto"), 580, 46);
    DBEditPesoBruto = nadEdit(p, ds, QStringLiteral("DBEditPesoBruto"), QStringLiteral("PESO_BRUTO"), 580, 62, 100);

    PanelPorto = new ui::TPanel(p, QStringLiteral("PanelPorto"));
    PanelPorto->SetBounds(8, 90, 420, 44);
    PanelPorto->SetCaption({});
    // Shown only while the category's suboperation is "EXP"; FormShow and the category's exit both
    // set it.
    PanelPorto->SetVisible(false);
    QWidget* porto = PanelPorto->ClientWidget();
    forms::CriaRotulo(porto, QStringLiteral("LabelPorto"), QStringLiteral("Porto Embarque"), 4, 2);
    DBEditPorto = nadEdit(porto, ds, QStringLiteral("DBEditPorto"), QStringLiteral("SEQUENCIAL_PORTO"), 4, 18, 70);
    b_porto = forms::CriaBotaoPesquisa(porto, QStringLiteral("b_porto"), 76, 17);
    DBEditDescricaoPorto = nadTexto(porto, ds, QStringLiteral("DBEditDescricaoPorto"), QStringLiteral("DESC_PORTO"), 102, 18, 300);
}

// Creates the remaining tabs and fills each through its own method. A tab must exist before its
// method runs, which is why the calls alternate.
void TF_Nota_Avulsa_Detalhe::CriaOutrasAbas() {
    auto aba = [this](const char* nome, const char* caption) {
        auto* a = new ui::TTabSheet(PageControl1, QString::fromLatin1(nome));
        a->SetCaption(QString::fromUtf8(caption));
        return a;
    };
    TabItens = aba("TabItens", "Itens");
    CriaItens();
    TabTitulos = aba("TabTitulos", "Títulos a Receber");
    CriaTitulos();
    TabReferenciados = aba("TabReferenciados", "Documentos Referenciados");
    // The referenced documents and container tabs start hidden and appear when the category asks
    // for them.
    TabReferenciados->SetTabVisible(false);
    CriaDocumentosReferenciados();
    TabContainer = aba("TabContainer", "Container");
    TabContainer->SetTabVisible(false);
    CriaContainers();
    TabTributacao = aba("TabTributacao", "Tributação");
    CriaTributacao();
    TabDivergencias = aba("TabDivergencias", "Divergências");
    DBGridDivergencias = nadGrade(TabDivergencias->ClientWidget(), QStringLiteral("DBGridDivergencias"), &DS_Divergencias,
                                  {{"DESCRICAO", "Descrição"}, {"VALOR_A", "Valor A"}, {"VALOR_B", "Valor B"}});
}

// Connects the controls to their handlers: exits check and describe codes, buttons open searches,
// and F3 in a field acts as a click on its button.
void TF_Nota_Avulsa_Detalhe::LigaEventos() {
    // Returns a key handler that clicks the button when F3 is pressed and the condition holds. The
    // condition is a function, so it is evaluated at each key press and follows later changes of
    // state.
    auto f3 = [](ui::TSpeedButton* botao, std::function<bool()> condicao) {
        return [botao, condicao](ui::TObject*, int& Key, ui::TShiftState) {
            if (Key == ui::VK_F3 && condicao()) botao->Click();
        };
    };
    // Three strengths of guard for F3: editing with the button enabled, button enabled, and no
    // condition. The lambdas copy the button's pointer, so the controls must exist when
    // LigaEventos runs.
    auto emEdicaoEHabilitado = [this](ui::TSpeedButton* b) { return [this, b] { return EmEdicao() && b->Enabled(); }; };
    auto habilitado = [](ui::TSpeedButton* b) { return [b] { return b->Enabled(); }; };
    auto sempre = [] { return true; };

    DBEditCategoria->OnEnter = [this](ui::TObject* s) { DBEditCategoriaEnter(s); };
    DBEditCategoria->OnExit = [this](ui::TObject* s) { DBEditCategoriaExit(s); };
    DBEditCliente->OnExit = [this](ui::TObject* s) { DBEditClienteExit(s); };
    DBEditPropriedade->OnExit = [this](ui::TObject* s) { DBEditPropriedadeExit(s); };
    DBEditPedido->OnExit = [this](ui::TObject* s) { DBEditPedidoExit(s); };
    DBEditCondicao->OnExit = [this](ui::TObject* s) { DBEditCondicaoExit(s); };
    DBEditEspecieCobranca->OnExit = [this](ui::TObject* s) { DBEditEspecieCobrancaExit(s); };
    DBEditIndice->OnExit = [this](ui::TObject* s) { DBEditIndiceExit(s); };
    DBEditTransportadora->OnExit = [this](ui::TObject* s) { DBEditTransportadoraExit(s); };
    DBEditPorto->OnExit = [this](ui::TObject* s) { DBEditPortoExit(s); };
    DBEditAtividade->OnExit = [this](ui::TObject* s) { DBEditAtividadeExit(s); };
    DBEditPesagem->OnEnter = [this](ui::TObject* s) { DBEditPesagemEnter(s); };
    DBEditPesagem->OnExit = [this](ui::TObject* s) { DBEditPesagemExit(s); };
    // Species and series share one handler, because the number depends on the pair and either part
    // may be the one that changed.
    DBEditEspecie->OnExit = [this](ui::TObject* s) { NumeraNotaPorEspecieSerie(s); };
    DBEditSerie->OnExit = [this](ui::TObject* s) { NumeraNotaPorEspecieSerie(s); };
    DBEditNumeroReferencia->OnExit = [this](ui::TObject* s) { DBEditNumeroReferenciaExit(s); };
    DBEditCodigoPdv->OnExit = [this](ui::TObject* s) { DBEditCodigoPdvExit(s); };
    DBEditNumeroCupom->OnKeyPress = [this](ui::TObject* s, QChar& k) { DBEditNumeroCupomKeyPress(s, k); };
    DBEditNumeroCupom->OnExit = [this](ui::TObject* s) { DBEditNumeroCupomExit(s); };

    b_cliente->OnClick = [this](ui::TObject* s) { b_clienteClick(s); };
    b_propriedade->OnClick = [this](ui::TObject* s) { b_propriedadeClick(s); };
    b_categoria->OnClick = [this](ui::TObject* s) { b_categoriaClick(s); };
    b_pedido->OnClick = [this](ui::TObject* s) { b_pedidoClick(s); };
    b_condicao->OnClick = [this](ui::TObject* s) { b_condicaoClick(s); };
    b_especie_cobranca->OnClick = [this](ui::TObject* s) { b_especie_cobrancaClick(s); };
    b_indice->OnClick = [this](ui::TObject* s) { b_indiceClick(s); };
    b_transportadora->OnClick = [this](ui::TObject* s) { b_transportadoraClick(s); };
    b_porto->OnClick = [this](ui::TObject* s) { b_portoClick(s); };
    b_atividade->OnClick = [this](ui::TObject* s) { b_atividadeClick(s); };
    b_pesagem->OnClick = [this](ui::TObject* s) { b_pesagemClick(s); };
    B_Nota_Referencia->OnClick = [this](ui::TObject* s) { B_Nota_ReferenciaClick(s); };
    b_ecf->OnClick = [this](ui::TObject* s) { b_ecfClick(s); };
    btnPesquisaCupom->OnClick = [this](ui::TObject* s) { btnPesquisaCupomClick(s); };

    DBEditCliente->OnKeyDown = f3(b_cliente, emEdicaoEHabilitado(b_cliente));
    DBEditPropriedade->OnKeyDown = f3(b_propriedade, habilitado(b_propriedade));
    DBEditCategoria->OnKeyDown = f3(b_categoria, emEdicaoEHabilitado(b_categoria));
    DBEditPedido->OnKeyDown = f3(b_pedido, sempre);
    // This field and the next look at the editing state alone, not at whether the button is
    // enabled.
    DBEditCondicao->OnKeyDown = f3(b_condicao, [this] { return EmEdicao(); });
    DBEditEspecieCobranca->OnKeyDown = f3(b_especie_cobranca, [this] { return EmEdicao(); });
    DBEditIndice->OnKeyDown = f3(b_indice, habilitado(b_indice));
    DBEditTransportadora->OnKeyDown = f3(b_transportadora, emEdicaoEHabilitado(b_transportadora));
    DBEditPorto->OnKeyDown = f3(b_porto, habilitado(b_porto));
    DBEditAtividade->OnKeyDown = f3(b_atividade, habilitado(b_atividade));
    DBEditPesagem->OnKeyDown = f3(b_pesagem, sempre);
    DBEditNumeroReferencia->OnKeyDown = f3(B_Nota_Referencia, emEdicaoEHabilitado(B_Nota_Referencia));
    // The coupon register's button is tested for visibility, not for being enabled, unlike the
    // other fields with a guard on the button.
    DBEditCodigoPdv->OnKeyDown = f3(b_ecf, [this] { return b_ecf->Visible(); });
    DBEditNumeroCupom->OnKeyDown = f3(btnPesquisaCupom, sempre);
    PageControl1->OnChange = [this](ui::TObject* s) { PageControl1Change(s); };
}

// The base form is prepared first. The grid editors created here are released again by
// LiberaEditores when the form is destroyed.
void TF_Nota_Avulsa_Detalhe::FormCreate(ui::TObject* Sender) {
    TF_DetailGrid2::FormCreate(Sender);
    FirstTabField = DBEditEspecie;
    CriaEditores();
}

// Brings the details in line with the current invoice. Four queries share the same key parameter
// and are reopened in a loop; items and taxation have their own reopening methods.
void TF_Nota_Avulsa_Detalhe::ReabreDetalhes() {
    const double chave = Nota().FieldByName(QStringLiteral("SEQUENCIAL_NOTA_SAIDA")).AsFloat();
    for (db::Query* q : {&Q_Titulo_Receber, &Q_NotaSaidaDocumentos, &Q_Divergencias, &Q_UF}) nadReabre(*q, chave);
    ReabreItens();
    ReabreTributacao();
}

// Number, species, series and access key stay as the numbering gave them when the
// company controls its numbering or issues NF-e in production.
void TF_Nota_Avulsa_Detalhe::TravaNumeracao() {
    // Numbering counts as controlled if the parameter is 1, or if the company uses NF-e with
    // environment 1. With the parameter at 0, utiliza_nfe 1 and tipo_ambiente 2, it is not
    // controlled and the fields stay open. Q_Parametros is checked for being open and filled
    // before its field is read.
    const bool controlada = (Q_Parametros.Active() && !Q_Parametros.IsEmpty() &&
                             Q_Parametros.FieldByName(QStringLiteral("CONTROLA_NUMERACAO_NOTA")).AsInteger() == 1) ||
                            (utiliza_nfe == 1 && tipo_ambiente == 1);
    // An invoice transmitted outside the system already has its number and key from elsewhere, so
    // they must remain typeable even under controlled numbering.
    const bool trava = controlada && !NFeTrasmitidaForaSistema();
    for (ui::TDBEdit* e : {DBEditNota, DBEditEspecie, DBEditSerie, DBEditChaveAcesso}) e->SetEnabled(!trava);
    DBEditChaveAcesso->SetColor(trava ? ui::clBtnFace : ui::clWindow);
}

// Prepares the screen for the current invoice. The order matters: the NF-e flags, the category and
// Q_Parametros must be loaded before TravaNumeracao, and the panels must be set before the coupon
// lock looks at whether its box is visible.
void TF_Nota_Avulsa_Detalhe::FormShow(ui::TObject* Sender) {
    TF_DetailGrid2::FormShow(Sender);
    db::Query& nota = Nota();
    auto campo = [&nota](const char* nome) -> db::Field& { return nota.FieldByName(QString::fromLatin1(nome)); };
    // 2
    {
        // Read into a local query because only three values are needed. A company without a
        // parameter row counts as not using NF-e.
        db::Query ven(db::Data_Base());
        ven.SQL = {QStringLiteral("SELECT /*PRG# 4488*/ NVL(UTILIZA_NFE, 0) UTILIZA_NFE, NVL(IDENTIFICACAO_AMBIENTE_NFE, 0) AMBIENTE,"),
                   QStringLiteral("       EXIBIR_PEDIDO_NOTA_AVULSA FROM ORBEX_VEN.PARAMETROS WHERE CODIGO_EMPRESA = :CODIGO_EMPRESA")};
        ven.ParamByName(QStringLiteral("CODIGO_EMPRESA")).SetValue(EmpresaAtual());
        ven.Open();
        utiliza_nfe = ven.IsEmpty() ? 0 : ven.FieldByName(QStringLiteral("UTILIZA_NFE")).AsInteger();
        tipo_ambiente = ven.IsEmpty() ? 0 : ven.FieldByName(QStringLiteral("AMBIENTE")).AsInteger();
        // 11
        const QVariant exibe = ven.IsEmpty() ? QVariant() : ven.FieldByName(QStringLiteral("EXIBIR_PEDIDO_NOTA_AVULSA")).Value();
        // Only an explicit 0 or 1 changes the visibility of the four order controls. A NULL or
        // another number leaves them as they are.
        if (!exibe.isNull() && (exibe.toInt() == 0 || exibe.toInt() == 1))
            for (ui::TControl* c : std::initializer_list<ui::TControl*>{LabelPedido, DBEditPedido, DBEditEmissaoPedido, b_pedido})
                c->SetVisible(exibe.toInt() == 1);
    }
    // The numbering as loaded. NumeraNotaPorEspecieSerie passes these three on together with the
    // typed species and series, and PageControl1Change refreshes them after each save.
    serie_inicial = campo("SERIE").AsString();
    especie_inicial = campo("ESPECIE").AsString();
    nota_inicial = campo("NOTA_SAIDA").AsFloat();
    // 3
    const outgoing::CategoriaNota categoria = outgoing::LeCategoriaNota(db::Data_Base(), campo("SEQUENCIAL_CATEGORIA_PEDIDO").Value());
    // Kept in a member, since NFeTrasmitidaForaSistema() is consulted below for the cancel button
    // and the numbering lock.
    nfeTransmitidaForaSistema = categoria.nfeTransmitidaForaSistema;
    b_conferir_nota->SetEnabled(categoria.nfeTransmitidaForaSistema == 1);
    Fechar1->SetEnabled(true);
    PanelPorto->SetVisible(categoria.subOperacao == QLatin1String("EXP"));
    vObrigatorioTituloReceber = categoria.obrigatorioTituloReceber;
    NFE_transferencia_icms = categoria.notaTransferenciaIcms;
    // 4
    PageControl1->SetActivePage(TabCorpo);
    // Loaded for the invoice's own company, before the freight list, the numbering lock and the
    // seal, which all read from it.
    Q_Parametros.Close();
    Q_Parametros.ParamByName(QStringLiteral("CODIGO_EMPRESA")).SetValue(campo("CODIGO_EMPRESA").Value());
    Q_Parametros.Open();
    Q_ModalidadeFrete.Close();
    // Only the first character of the version counts: '3.10' gives 3 and keeps the short freight
    // list, while '4.00' gives 4 and opens the full one. A company without parameters is treated
    // as version 3.
    Q_ModalidadeFrete.ParamByName(QStringLiteral("VERSAO_XML"))
        .SetAsFloat(Q_Parametros.IsEmpty() ? 3 : Q_Parametros.FieldByName(QStringLiteral("VERSAO_XML_NFE")).AsString().left(1).toDouble());
    Q_ModalidadeFrete.Open();
    // 5
    B_Cancela->SetEnabled(campo("SITUACAO_NOTA").AsString() != QLatin1String("C"));
    B_Cancela->SetVisible(NFeTrasmitidaForaSistema() && campo("SITUACAO").AsString() == QLatin1String("I"));
    // 6
    TravaNumeracao();
    // The form's first field is the species, which is locked along with the number, so the focus
    // goes to the category instead. CanFocus guards against focusing a control that cannot take
    // it.
    if (!DBEditNota->Enabled() && DBEditCategoria->Enabled() && DBEditCategoria->CanFocus()) DBEditCategoria->SetFocus();
    // 7
    const bool selo = !Q_Parametros.IsEmpty() && Q_Parametros.FieldByName(QStringLiteral("UTILIZA_SELO_FISCAL")).AsInteger() == 1;
    LabelSelo->SetVisible(selo);
    DBEditSelo->SetVisible(selo);
    DBEditSelo->SetEnabled(selo);
    if (selo) DBEditSelo->SetEditMask(QStringLiteral("0000000 0"));
    // 8
    const bool complemento = BuscaConfiguracao(QStringLiteral("VISUALIZA_NUMERO_COMPLEMENTO")).toInt() == 1;
    LabelComplemento->SetVisible(complemento);
    DBEditComplemento->SetVisible(complemento);
    // 9
    ReabreDetalhes();
    // The fifth plate position accepts a letter or a digit, so both ABC 1234 and ABC 1D23 can be
    // typed.
    DBEditPlaca->SetEditMask(QStringLiteral("aaa 9a99;0;_"));
    // 10, 12
    const QString metodo = BuscaConfiguracao(QStringLiteral("CALCULO_FATURAMENTO")).toString();
    DBCheckBoxNotaManual->SetVisible(metodo == QLatin1String("METODO_A"));
    // The text is set for a new invoice only; on a stored one it would overwrite what the user had
    // written.
    if (metodo == QLatin1String("METODO_E") && nota.State() == db::DataSetState::Insert)
        campo("OBSERVACOES_ADICIONAIS").SetAsString(QStringLiteral("ICMS DIFERIDO NOS TERMOS DO ARTIGO 364 DO RICMS / 00 - DECRETO 45.490/00."));
    // 13
    BloqueiaClientePorTitulos();
    AplicaConfiguracaoCategoria();
    // Applies to a stored invoice opened for editing, not to a new one. The check uses the
    // invoice's ID_NOTA_FISCAL, and the three coupon fields and the register's search button are
    // switched together.
    if (PanelCupom->Visible() && nota.State() == db::DataSetState::Edit) {
        const bool livre = !outgoing::CupomTravadoPelaNFe(db::Data_Base(), campo("ID_NOTA_FISCAL").Value());
        nadHabilita(DBEditCodigoPdv, livre);
        nadHabilita(DBEditNumeroCupom, livre);
        nadHabilita(DBDateCupom, livre);
        b_ecf->SetEnabled(livre);
    }
    // 14
    const QString situacao = campo("SITUACAO").AsString();
    // An invoice in situation G, I, C or R is opened for reading only. B_Cancela sits on the
    // toolbar, outside the two containers that are locked here, so its own rule above still
    // decides about it.
    AtivaDesativaTela(!(situacao == QLatin1String("G") || situacao == QLatin1String("I") || situacao == QLatin1String("C") ||
                        situacao == QLatin1String("R")));
    // 15
    valida_cfop = campo("VALIDA_CFOP").AsInteger();
    // The discount is never typed here: the field was created disabled, and AtivaDesativaTela
    // disables it again after enabling its container.
    LabelDesconto->SetEnabled(false);
    DBEditDesconto->SetEnabled(false);
    // 16
    informaOsTerceiro = categoria.informarOsTerceiro;
    TabContainer->SetTabVisible(informaOsTerceiro == 1);
    ReabreContainers();
}

// Locks or unlocks the header and the tabs as a whole, then corrects the controls that follow
// rules of their own. The corrections have to come after the bulk switch, or it would undo them.
void TF_Nota_Avulsa_Detalhe::AtivaDesativaTela(bool ativa) {
    telaAtiva_ = ativa ? 1 : 0;
    LegendasFechamento(ativa);
    HabilitaControles(PanelCabecalho, ativa);
    HabilitaControles(PageControl1, ativa);
    // The tabs themselves stay reachable, so a locked invoice can still be read.
    PageControl1->SetEnabled(true);
    // These three amounts are display only, so they are disabled again even when the screen has
    // just been unlocked.
    for (ui::TDBEdit* e : {DBEditIpi, DBEditIcmsSt, DBEditDesconto}) e->SetEnabled(false);
    // The save commands can only be switched off here. With ativa true they keep their present
    // state, so a button disabled for another reason does not come back to life.
    B_Grava->SetEnabled(ativa && B_Grava->Enabled());
    Grava1->SetEnabled(ativa && Grava1->Enabled());
    // The grids' commands and the category keep what their rows allow.
    if (ativa) {
        // The bulk switch has just enabled the grids' buttons regardless of content. These calls
        // set them again by their rows; the container handler is run directly because the query is
        // already open and will not raise its event by itself.
        HabilitaComandosGrades();
        HabilitaComandosTitulos(Q_Titulo_Receber.Active() && !Q_Titulo_Receber.IsEmpty());
        if (Q_Container.Active()) Q_ContainerAfterOpen(Q_Container);
    }
}

// Clears both read-only and disabled, since either of them alone would keep the user from typing.
// The carrier's search button is enabled along with the fields.
void TF_Nota_Avulsa_Detalhe::habilita_campos_transportadora() {
    for (ui::TDBEdit* e : {DBEditTransportadora, DBEditEspecieVolumes, DBEditQuantidadeVolumes, DBEditPesoLiquido, DBEditPesoBruto,
                           DBEditPlaca, DBEditUfPlaca}) {
        e->SetReadOnly(false);
        e->SetEnabled(true);
    }
    b_transportadora->SetEnabled(true);
}

// Turns the invoice's category into visible panels, a form height and a few flags. It reads the
// category afresh, so it can be called on opening as well as after a change; fields of the invoice
// are written only while it is being edited.
void TF_Nota_Avulsa_Detalhe::AplicaConfiguracaoCategoria() {
    db::Query& nota = Nota();
    const outgoing::CategoriaNota categoria =
        outgoing::LeCategoriaNota(db::Data_Base(), nota.FieldByName(QStringLiteral("SEQUENCIAL_CATEGORIA_PEDIDO")).Value());
    // The outgoing:: prefix is needed: the free function has the same name as this method and
    // would otherwise be hidden by it. It decides the layout, and this method applies it to the
    // controls.
    const outgoing::PaineisCategoria paineis = outgoing::AplicaConfiguracaoCategoria(categoria);
    NOTA_SERVICO_ELETRONICA = categoria.notaServicoEletronica;
    vObrigatorioTituloReceber = categoria.obrigatorioTituloReceber;
    // DBEditCategoriaExit tests this flag right after calling this method, to choose the species
    // and series for a rural producer's invoice.
    vCategoria = categoria.nfeProdutorRural;
    // Hidden first and shown again at the end if wanted, so a previous category's tab does not
    // linger.
    TabReferenciados->SetTabVisible(false);
    if (EmEdicao()) nota.FieldByName(QStringLiteral("OPERACAO")).SetAsString(categoria.operacao);
    // This method only ever shows the service panel. Hiding it after a change of category is left
    // to DBEditCategoriaExit.
    if (paineis.mostraServico) PanelServico->SetVisible(true);
    PanelReferencia->SetVisible(paineis.referencia);
    PanelCupom->SetVisible(paineis.cupom);
    SetClientHeight(paineis.altura);
    // When the new category has no use for a coupon, its five fields are emptied, so values from
    // the previous category are not saved with the invoice unseen.
    if (paineis.limpaCupom && EmEdicao())
        for (const char* c : {"SEQUENCIAL_PDV", "NUMERO_CUPOM_FISCAL", "DATA_EMISSAO_CUPOM_FISCAL", "CODIGO_PDV", "NOME_PDV"})
            nota.FieldByName(QString::fromLatin1(c)).Clear();
    if (paineis.abaReferenciados) TabReferenciados->SetTabVisible(true);
}

// Remembers the category before the user types, so that the exit can tell a real change from
// merely passing through the field.
void TF_Nota_Avulsa_Detalhe::DBEditCategoriaEnter(ui::TObject*) {
    OldCategoria = Nota().FieldByName(QStringLiteral("SEQUENCIAL_CATEGORIA_PEDIDO")).AsFloat();
}

// Applies a typed or searched category: description, flags, validation by the list, panels and
// default values. Flags are loaded before TravaNumeracao and the cancel button use them, and
// AplicaConfiguracaoCategoria runs before the code that looks at the visible panels.
void TF_Nota_Avulsa_Detalhe::DBEditCategoriaExit(ui::TObject*) {
    db::Query& nota = Nota();
    auto campo = [&nota](const char* nome) -> db::Field& { return nota.FieldByName(QString::fromLatin1(nome)); };
    const bool edicao = EmEdicao();
    // The lookup is restricted to active categories that allow manual invoices, the same condition
    // as in the search of b_categoriaClick, so another code gets no description.
    if (edicao)
        campo("DESCRICAO_CATEGORIA")
            .SetValue(BuscaCampo(QStringLiteral("ORBEX_VEN.CATEGORIA_PEDIDO"), QStringLiteral("DESCRICAO"),
                                 QStringLiteral("SEQUENCIAL_CATEGORIA_PEDIDO"), QStringLiteral("permite_nota_avulsa = 1 and ativa = 1"),
                                 campo("SEQUENCIAL_CATEGORIA_PEDIDO").Value()));
    NewCategoria = campo("SEQUENCIAL_CATEGORIA_PEDIDO").AsFloat();
    const outgoing::CategoriaNota categoria = outgoing::LeCategoriaNota(db::Data_Base(), campo("SEQUENCIAL_CATEGORIA_PEDIDO").Value());
    NOTA_SERVICO_ELETRONICA = categoria.notaServicoEletronica;
    NFE_PRODUTOR_RURAL = categoria.nfeProdutorRural;
    vObrigatorioTituloReceber = categoria.obrigatorioTituloReceber;
    NFE_transferencia_icms = categoria.notaTransferenciaIcms;
    nfeTransmitidaForaSistema = categoria.nfeTransmitidaForaSistema;
    // A new invoice is validated on each exit, an existing one only if the category changed. With
    // OldCategoria 12 and NewCategoria 12 in an edit, nothing is validated again. Which check runs
    // depends on whether the category issues documents without fiscal validity.
    if (nota.State() == db::DataSetState::Insert || (nota.State() == db::DataSetState::Edit && OldCategoria != NewCategoria)) {
        if (categoria.geraDocSemValidadeFiscal == 1)
            F_Nota_Avulsa->ValidarCategoria_SemValidacao();
        else
            F_Nota_Avulsa->ValidarCategoria_ComValidacao();
    }
    // The same rule as in FormShow, repeated because the new category may change whether the
    // invoice counts as transmitted outside the system.
    B_Cancela->SetEnabled(campo("SITUACAO_NOTA").AsString() != QLatin1String("C"));
    B_Cancela->SetVisible(NFeTrasmitidaForaSistema() && campo("SITUACAO").AsString() == QLatin1String("I"));
    TravaNumeracao();
    AplicaConfiguracaoCategoria();
    // Tests the panel that AplicaConfiguracaoCategoria has just shown or hidden. Species and
    // series of the referenced invoice are proposed from this one, but only where they are empty,
    // so typed values survive.
    if (PanelReferencia->Visible() && edicao) {
        if (campo("ESPECIE_REFERENCIADA").AsString().isEmpty()) campo("ESPECIE_REFERENCIADA").SetValue(campo("ESPECIE").Value());
        if (campo("SERIE_REFERENCIADA").AsString().isEmpty()) campo("SERIE_REFERENCIADA").SetValue(campo("SERIE").Value());
        // The reference box is on the body tab, so the focus is moved there only while that tab is
        // the active one.
        if (PageControl1->ActivePage() == TabCorpo && DBEditNumeroReferencia->CanFocus()) DBEditNumeroReferencia->SetFocus();
        const QString finalidade = campo("FINALIDADE_EMISSAO").AsString();
        // The radio group offers only "2" and "3", so an empty purpose or "1" would leave neither
        // option selected. It becomes "2", Complemento, while a stored "3" is kept.
        if (finalidade.isEmpty() || finalidade == QLatin1String("1")) campo("FINALIDADE_EMISSAO").SetAsString(QStringLiteral("2"));
    }
    // Replaces species and series, even filled ones, with the parameters' values for a rural
    // producer. It runs after the reference defaults above, which therefore took the species and
    // series from before this replacement.
    if (vCategoria == 1 && edicao && !Q_Parametros.IsEmpty()) {
        campo("ESPECIE").SetValue(Q_Parametros.FieldByName(QStringLiteral("ESPECIE_NFE_SAI_PRODUTOR_RURAL")).Value());
        campo("SERIE").SetValue(Q_Parametros.FieldByName(QStringLiteral("SERIE_NFE_SAI_PRODUTOR_RURAL")).Value());
    }
    // Unlike AplicaConfiguracaoCategoria, this also hides the panel when the new category is not
    // an electronic service invoice.
    PanelServico->SetVisible(categoria.notaServicoEletronica == 1);
    PanelPorto->SetVisible(categoria.subOperacao == QLatin1String("EXP"));
    informaOsTerceiro = categoria.informarOsTerceiro;
    TabContainer->SetTabVisible(informaOsTerceiro == 1);
}

// Checks the customer and sets up the rural property fields. Without a customer the property
// cannot be chosen, so its field and button are disabled before the handler aborts.
void TF_Nota_Avulsa_Detalhe::DBEditClienteExit(ui::TObject*) {
    if (!EmEdicao()) return;
    db::Query& nota = Nota();
    auto campo = [&nota](const char* nome) -> db::Field& { return nota.FieldByName(QString::fromLatin1(nome)); };
    if (campo("CODIGO_CLIENTE").IsNull()) {
        DBEditPropriedade->SetEnabled(false);
        b_propriedade->SetEnabled(false);
        db::Abort();
    }
    // Gets everything about the customer in one call, with the company and the configured
    // calculation method, since the result also says how the rural property is to be treated.
    const outgoing::ClienteNota cliente =
        outgoing::ClienteDaNota(db::Data_Base(), campo("CODIGO_CLIENTE").AsFloat(), campo("CODIGO_EMPRESA").AsFloat(),
                                BuscaConfiguracao(QStringLiteral("CALCULO_FATURAMENTO")).toString());
    // Name and state are written before the test for an inactive customer, so the user sees whom
    // the message is about.
    campo("RAZAO_SOCIAL_CLIENTE").SetAsString(cliente.razaoSocial);
    campo("ESTADO_CLIENTE").SetAsString(cliente.uf);
    if (!cliente.ativo) {
        ui::MessageDlg(outgoing::kClienteInativo, ui::MsgDlgType::Error, ui::mbOK);
        db::Abort();
    }
    // The property has two independent switches: Oculta hides its controls, and Habilitada allows
    // typing. A value that is neither leaves them visible but disabled.
    const bool oculta = cliente.propriedadeRural == outgoing::PropriedadeRuralNota::Oculta;
    for (ui::TControl* c : std::initializer_list<ui::TControl*>{LabelPropriedade, DBEditPropriedade, b_propriedade, DBEditDescricaoPropriedade})
        c->SetVisible(!oculta);
    const bool habilitada = cliente.propriedadeRural == outgoing::PropriedadeRuralNota::Habilitada;
    DBEditPropriedade->SetEnabled(habilitada);
    b_propriedade->SetEnabled(habilitada);
}

// Looks up the property's description by joining through the customer's entity, so a property that
// belongs to someone else is not found. In that case the description is emptied without a message.
void TF_Nota_Avulsa_Detalhe::DBEditPropriedadeExit(ui::TObject*) {
    db::Query& nota = Nota();
    if (!EmEdicao() || nota.FieldByName(QStringLiteral("CODIGO_CLIENTE")).IsNull()) return;
    db::Query q(db::Data_Base());
    q.SQL = {QStringLiteral("SELECT /*PRG# 4488*/ P.DESCRICAO FROM ORBEX_PEC.PROPRIEDADE_RURAL P"),
             QStringLiteral("  JOIN ORBEX_FIN.CLIENTE C ON C.ID_ENTIDADE = P.ID_ENTIDADE"),
             QStringLiteral(" WHERE C.CODIGO_CLIENTE = :CODIGO_CLIENTE AND P.ID_PROPRIEDADE_RURAL = :ID_PROPRIEDADE_RURAL")};
    q.ParamByName(QStringLiteral("CODIGO_CLIENTE")).SetAsFloat(nota.FieldByName(QStringLiteral("CODIGO_CLIENTE")).AsFloat());
    q.ParamByName(QStringLiteral("ID_PROPRIEDADE_RURAL")).SetAsFloat(nota.FieldByName(QStringLiteral("ID_PROPRIEDADE_RURAL")).AsFloat());
    q.Open();
    nota.FieldByName(QStringLiteral("DESCRICAO")).SetValue(q.IsEmpty() ? QVariant() : q.FieldByName(QStringLiteral("DESCRICAO")).Value());
}

// Resolves the typed order number within the invoice's company. An empty number is let through as
// it stands, while an unknown one brings the focus back and aborts.
void TF_Nota_Avulsa_Detalhe::DBEditPedidoExit(ui::TObject*) {
    db::Query& nota = Nota();
    if (!EmEdicao() || nota.FieldByName(QStringLiteral("NUMERO_PEDIDO")).AsString().trimmed().isEmpty()) return;
    const std::optional<outgoing::PedidoNota> pedido = outgoing::PedidoDaNota(
        db::Data_Base(), nota.FieldByName(QStringLiteral("CODIGO_EMPRESA")).AsFloat(), nota.FieldByName(QStringLiteral("NUMERO_PEDIDO")).AsFloat());
    if (!pedido) {
        ui::MessageDlg(outgoing::kPedidoInexistente, ui::MsgDlgType::Error, ui::mbOK);
        if (DBEditPedido->CanFocus()) DBEditPedido->SetFocus();
        db::Abort();
    }
    // The order carries a plain date and the field a date with time, so midnight at the start of
    // that day is stored.
    nota.FieldByName(QStringLiteral("EMISSAO_PEDIDO")).SetAsDateTime(pedido->emissao.startOfDay());
    nota.FieldByName(QStringLiteral("SEQUENCIAL_PEDIDO")).SetAsFloat(pedido->sequencialPedido);
    // A 0 stands for an order without a packing list; it is stored as NULL, which also removes the
    // link left by a previously chosen order.
    if (pedido->sequencialRomaneio != 0)
        nota.FieldByName(QStringLiteral("SEQUENCIAL_ROMANEIO")).SetAsFloat(pedido->sequencialRomaneio);
    else
        nota.FieldByName(QStringLiteral("SEQUENCIAL_ROMANEIO")).Clear();
}

namespace {

// Leaving a code field: its description by BuscaCampo, empty when nothing is found.
void nadDescricao(db::Query& nota, const char* campoCodigo, const char* campoDescricao, const char* tabela, const char* coluna,
                  const char* chave) {
    // A NULL code skips the database and empties the description. Otherwise the code's own value
    // is looked up, so numeric and text codes pass through the same helper.
    const db::Field& codigo = nota.FieldByName(QString::fromLatin1(campoCodigo));
    nota.FieldByName(QString::fromLatin1(campoDescricao))
        .SetValue(codigo.IsNull() ? QVariant()
                                  : BuscaCampo(QString::fromLatin1(tabela), QString::fromLatin1(coluna), QString::fromLatin1(chave), {},
                                               codigo.Value()));
}

}  // namespace

// The payment terms, the collection kind and the currency use the same pattern: while editing, the
// description is looked up again on each exit. An unknown code is not refused here; it simply
// leaves the description empty.
void TF_Nota_Avulsa_Detalhe::DBEditCondicaoExit(ui::TObject*) {
    if (EmEdicao())
        nadDescricao(Nota(), "CODIGO_CONDICAO_PAGAMENTO", "DESCRICAO_CONDICAO_PAGAMENTO", "ORBEX_VEN.CONDICAO_PAGAMENTO", "DESCRICAO",
                     "CODIGO_CONDICAO_PAGAMENTO");
}

void TF_Nota_Avulsa_Detalhe::DBEditEspecieCobrancaExit(ui::TObject*) {
    if (EmEdicao())
        nadDescricao(Nota(), "ID_ESPECIE_COBRANCA", "DESCRICAO_ESPECIE_COBRANCA", "ORBEX_FIN.ESPECIE_COBRANCA", "DESCRICAO",
                     "ID_ESPECIE_COBRANCA");
}

void TF_Nota_Avulsa_Detalhe::DBEditIndiceExit(ui::TObject*) {
    if (EmEdicao()) nadDescricao(Nota(), "CODIGO_INDICE", "DESCRICAO_INDICE", "ORBEX_FIN.INDICE", "DESCRICAO", "CODIGO_INDICE");
}

// Fills in the carrier's name and then refuses a carrier whose entity is inactive. The name is
// written first, so it is on the screen when the message appears.
void TF_Nota_Avulsa_Detalhe::DBEditTransportadoraExit(ui::TObject*) {
    if (!EmEdicao()) return;
    db::Query& nota = Nota();
    nadDescricao(nota, "SEQUENCIAL_TRANSPORTADORA", "RAZAO_SOCIAL_TRANSPORTADORA", "ORBEX_VEN.TRANSPORTADORA", "RAZAO_SOCIAL",
                 "SEQUENCIAL_TRANSPORTADORA");
    const db::Field& codigo = nota.FieldByName(QStringLiteral("SEQUENCIAL_TRANSPORTADORA"));
    // No carrier, or code 0, ends the check: there is no entity whose status could be tested.
    if (codigo.IsNull() || codigo.AsFloat() == 0) return;
    // The active flag belongs to the entity, not to the carrier, hence this second lookup from the
    // carrier's code to its ID_ENTIDADE.
    const QVariant entidade = BuscaCampo(QStringLiteral("ORBEX_VEN.TRANSPORTADORA"), QStringLiteral("ID_ENTIDADE"),
                                         QStringLiteral("SEQUENCIAL_TRANSPORTADORA"), {}, codigo.Value());
    if (EntidadeAtiva(entidade.toDouble()) == 0) {
        ui::MessageDlg(QStringLiteral("Atenção! Essa Transportadora encontra-se inativada no Sistema. Verificar o Cadastro de Entidades! "),
                       ui::MsgDlgType::Error, ui::mbOK);
        db::Abort();
    }
}

void TF_Nota_Avulsa_Detalhe::DBEditPortoExit(ui::TObject*) {
    db::Query& nota = Nota();
    // With an empty code the handler returns before the lookup, so the port's description is left
    // as it was.
    if (nota.FieldByName(QStringLiteral("SEQUENCIAL_PORTO")).AsString().trimmed().isEmpty() || !EmEdicao()) return;
    nadDescricao(nota, "SEQUENCIAL_PORTO", "DESC_PORTO", "ORBEX_VEN.PORTO", "DESCRICAO", "SEQUENCIAL_PORTO");
}

// The code is checked in every state of the row, and an unknown one aborts; the description is
// written only while the invoice is being edited.
void TF_Nota_Avulsa_Detalhe::DBEditAtividadeExit(ui::TObject*) {
    db::Query& nota = Nota();
    if (nota.FieldByName(QStringLiteral("CODIGO_ATIVIDADE_SERVICO")).AsString().trimmed().isEmpty()) return;
    const std::optional<QString> descricao =
        outgoing::DescricaoAtividadeServico(db::Data_Base(), nota.FieldByName(QStringLiteral("CODIGO_ATIVIDADE_SERVICO")).AsFloat());
    if (!descricao) {
        ui::MessageDlg(outgoing::kAtividadeNaoCadastrada, ui::MsgDlgType::Warning, ui::mbOK);
        db::Abort();
    }
    if (EmEdicao()) nota.FieldByName(QStringLiteral("DESCRICAO_COD_ATIVIDADE")).SetAsString(*descricao);
}

// Keeps the weighing as it was on entry, so that DBEditPesagemExit acts on a new one only.
void TF_Nota_Avulsa_Detalhe::DBEditPesagemEnter(ui::TObject*) {
    pesagemAnterior = Nota().FieldByName(QStringLiteral("ID_PESAGEM")).AsFloat();
}

// Copies weights and plate from a newly chosen weighing. It does nothing for an empty or unchanged
// number, a read-only field or a row not being edited, so passing through the field does not
// overwrite figures corrected by hand.
void TF_Nota_Avulsa_Detalhe::DBEditPesagemExit(ui::TObject*) {
    db::Query& nota = Nota();
    auto campo = [&nota](const char* nome) -> db::Field& { return nota.FieldByName(QString::fromLatin1(nome)); };
    if (campo("ID_PESAGEM").IsNull() || DBEditPesagem->ReadOnly() || campo("ID_PESAGEM").AsFloat() == pesagemAnterior || !EmEdicao())
        return;
    const outgoing::PesagemNota pesagem = outgoing::PesagemDaNota(db::Data_Base(), campo("ID_PESAGEM").AsFloat());
    if (pesagem.valida) {
        campo("PESO_LIQUIDO").SetAsFloat(pesagem.pesoLiquido);
        campo("PESO_BRUTO").SetAsFloat(pesagem.pesoBruto);
        campo("PLACA_VEICULO").SetAsString(pesagem.placa);
        campo("UF_PLACA").SetAsString(pesagem.ufPlaca);
        // The accepted number becomes the previous one. Leaving the field again with the same
        // number then stops at the test above and keeps later manual changes to weights or plate.
        pesagemAnterior = campo("ID_PESAGEM").AsFloat();
        return;
    }
    ui::MessageDlg(pesagem.mensagem, ui::MsgDlgType::Error, ui::mbOK);
    // A cancelled weighing is removed from the invoice together with its plate and state. For
    // other refusals the number stays in the field for the user to correct; pesagemAnterior is not
    // updated, so the next exit checks it again.
    if (pesagem.cancelada)
        for (const char* c : {"ID_PESAGEM", "PLACA_VEICULO", "UF_PLACA"}) campo(c).Clear();
    if (DBEditPesagem->CanFocus()) DBEditPesagem->SetFocus();
    db::Abort();
}

// Assigns the number for the typed species and series, and only where the company controls its
// numbering. In other companies the typed number is left alone.
void TF_Nota_Avulsa_Detalhe::NumeraNotaPorEspecieSerie(ui::TObject*) {
    if (!EmEdicao() || Q_Parametros.IsEmpty() || Q_Parametros.FieldByName(QStringLiteral("CONTROLA_NUMERACAO_NOTA")).AsInteger() != 1)
        return;
    db::Query& nota = Nota();
    // The values loaded with the invoice go along with the typed ones, so the numbering can take
    // the invoice's original number into account. They must therefore be current, which is why
    // they are refreshed after each save on a tab change.
    nota.FieldByName(QStringLiteral("NOTA_SAIDA"))
        .SetAsFloat(outgoing::NumeraNotaPorEspecieSerie(db::Data_Base(), nota.FieldByName(QStringLiteral("CODIGO_EMPRESA")).AsFloat(),
                                                        nota.FieldByName(QStringLiteral("ESPECIE")).AsString(),
                                                        nota.FieldByName(QStringLiteral("SERIE")).AsString(), especie_inicial, serie_inicial,
                                                        nota_inicial));
}

// ---- Searches ------------------------------------------------------------------

namespace {

// Runs a search of the oldest dialog and writes the chosen value into the field, then
// its exit handler, as if the user had typed it.
void nadPesquisa(db::Query& nota, ui::TDBEdit* edit, const QString& campo, const QStringList& sql, int resultado,
                 const std::function<void(db::Query&)>& parametros, const std::function<void()>& aoSair) {
    if (edit->CanFocus()) edit->SetFocus();
    F_PesquisaGlobal->Query.Close();
    // The text is set before the parameters are bound, because the parameters come from it. The
    // dialog is shared by many searches, so the query, the result column and the word search flag
    // are all set anew here.
    F_PesquisaGlobal->Query.SQL = sql;
    if (parametros) parametros(F_PesquisaGlobal->Query);
    F_PesquisaGlobal->ResultField = resultado;
    // The word search is switched on by the query itself: a text containing :wordsearch, in upper
    // or lower case, turns it on. The carrier search has the marker; the payment terms search does
    // not.
    F_PesquisaGlobal->WordSearch = sql.join(QLatin1Char(' ')).contains(QLatin1String(":wordsearch"), Qt::CaseInsensitive);
    const QVariant valor = F_PesquisaGlobal->Open();
    // A null result means that nothing was chosen; the field and the row's state are left
    // untouched and aoSair is not called.
    if (valor.isNull()) return;
    // Opening the edit has to come before the value is written, and also before aoSair, since most
    // exit handlers return at once when the row is not being edited.
    if (nota.State() == db::DataSetState::Browse) nota.Edit();
    nota.FieldByName(campo).SetValue(valor);
    aoSair();
}

}  // namespace

void TF_Nota_Avulsa_Detalhe::b_clienteClick(ui::TObject*) {
    if (DBEditCliente->CanFocus()) DBEditCliente->SetFocus();
    // The first number is the position of the wanted value in the select list: 2 is
    // CODIGO_CLIENTE, the value written below. Reordering the columns means changing it too.
    const QVariant codigo = F_PesquisaGlobal2->Open(
        QStringLiteral("SELECT C.RAZAO_SOCIAL \"Razão Social\", C.CODIGO_CLIENTE \"Código\", C.CGC \"CNPJ\" FROM ORBEX_FIN.CLIENTE C"
                       " WHERE EXISTS (SELECT 1 FROM ORBEX_VEN.V_ENTIDADE E WHERE E.ID_ENTIDADE = C.ID_ENTIDADE) ORDER BY C.RAZAO_SOCIAL"),
        2, 1, 1, pgWordSearch);
    if (codigo.isNull()) return;
    Nota().FieldByName(QStringLiteral("CODIGO_CLIENTE")).SetValue(codigo);
    DBEditClienteExit(DBEditCliente);
}

// Lists the properties of the invoice's customer only, through the same entity join as
// DBEditPropriedadeExit, so a chosen property is also found by that handler.
void TF_Nota_Avulsa_Detalhe::b_propriedadeClick(ui::TObject*) {
    db::Query& nota = Nota();
    nadPesquisa(nota, DBEditPropriedade, QStringLiteral("ID_PROPRIEDADE_RURAL"),
                {QStringLiteral("SELECT P.ID_PROPRIEDADE_RURAL \"Código\", P.INSCRICAO_PRODUTOR \"Inscrição\", P.DESCRICAO \"Nome\","),
                 QStringLiteral("       P.ENDERECO \"Endereço\" FROM ORBEX_PEC.PROPRIEDADE_RURAL P"),
                 QStringLiteral("  JOIN ORBEX_FIN.CLIENTE C ON C.ID_ENTIDADE = P.ID_ENTIDADE"),
                 QStringLiteral(" WHERE C.CODIGO_CLIENTE = :CODIGO_CLIENTE AND UPPER(P.DESCRICAO) LIKE UPPER(:wordsearch)"),
                 QStringLiteral(" ORDER BY P.DESCRICAO")},
                1, [&nota](db::Query& q) { q.ParamByName(QStringLiteral("CODIGO_CLIENTE")).SetValue(nota.FieldByName(QStringLiteral("CODIGO_CLIENTE")).Value()); },
                [this] { DBEditPropriedadeExit(DBEditPropriedade); });
}

// Offers active categories that allow manual invoices. A category with PERMISSAO_EMPRESA 0 or NULL
// is open to all companies; with 1 it needs a row for the invoice's company.
void TF_Nota_Avulsa_Detalhe::b_categoriaClick(ui::TObject*) {
    db::Query& nota = Nota();
    // Called by hand, since a field that already has the focus gets no new enter event, and
    // OldCategoria must hold the category from before the search.
    DBEditCategoriaEnter(DBEditCategoria);
    nadPesquisa(nota, DBEditCategoria, QStringLiteral("SEQUENCIAL_CATEGORIA_PEDIDO"),
                {QStringLiteral("SELECT C.DESCRICAO \"Descrição\", C.SEQUENCIAL_CATEGORIA_PEDIDO \"Número\" FROM ORBEX_VEN.CATEGORIA_PEDIDO C"),
                 QStringLiteral(" WHERE C.PERMITE_NOTA_AVULSA = 1 AND C.ATIVA = 1"),
                 QStringLiteral("   AND (NVL(C.PERMISSAO_EMPRESA, 0) = 0 OR (C.PERMISSAO_EMPRESA = 1 AND EXISTS (SELECT 1"),
                 QStringLiteral("        FROM ORBEX_VEN.CATEGORIA_PEDIDO_EMPRESA E WHERE E.SEQUENCIAL_CATEGORIA_PEDIDO = C.SEQUENCIAL_CATEGORIA_PEDIDO"),
                 QStringLiteral("         AND E.CODIGO_EMPRESA = :CODIGO_EMPRESA)))"),
                 QStringLiteral(" ORDER BY C.DESCRICAO")},
                2, [&nota](db::Query& q) { q.ParamByName(QStringLiteral("CODIGO_EMPRESA")).SetValue(nota.FieldByName(QStringLiteral("CODIGO_EMPRESA")).Value()); },
                [this] { DBEditCategoriaExit(DBEditCategoria); });
}

// Lists the company's orders that have a packing list and are not in situation F, C or R; an order
// without a situation is included through the NVL. Newest orders come first, and column 2 is the
// number that DBEditPedidoExit then resolves.
void TF_Nota_Avulsa_Detalhe::b_pedidoClick(ui::TObject*) {
    db::Query& nota = Nota();
    nadPesquisa(nota, DBEditPedido, QStringLiteral("NUMERO_PEDIDO"),
                {QStringLiteral("SELECT P.DATA_EMISSAO \"Data Emissão\", P.NUMERO_PEDIDO \"Número\", P.SEQUENCIAL_ROMANEIO \"Romaneio\""),
                 QStringLiteral("  FROM ORBEX_VEN.PEDIDO P WHERE P.CODIGO_EMPRESA = :CODIGO_EMPRESA AND P.SEQUENCIAL_ROMANEIO IS NOT NULL"),
                 QStringLiteral("   AND NVL(P.SITUACAO, ' ') NOT IN ('F', 'C', 'R') ORDER BY P.DATA_EMISSAO DESC")},
                2, [&nota](db::Query& q) { q.ParamByName(QStringLiteral("CODIGO_EMPRESA")).SetValue(nota.FieldByName(QStringLiteral("CODIGO_EMPRESA")).Value()); },
                [this] { DBEditPedidoExit(DBEditPedido); });
}

// The text has no parameters, so an empty function is passed and nadPesquisa skips the binding.
void TF_Nota_Avulsa_Detalhe::b_condicaoClick(ui::TObject*) {
    nadPesquisa(Nota(), DBEditCondicao, QStringLiteral("CODIGO_CONDICAO_PAGAMENTO"),
                {QStringLiteral("SELECT DESCRICAO \"Descrição\", CODIGO_CONDICAO_PAGAMENTO \"Código\" FROM ORBEX_VEN.CONDICAO_PAGAMENTO"),
                 QStringLiteral(" ORDER BY DESCRICAO")},
                2, {}, [this] { DBEditCondicaoExit(DBEditCondicao); });
}

// The CASE only makes the type readable in the list; the value returned is the second column,
// ID_ESPECIE_COBRANCA.
void TF_Nota_Avulsa_Detalhe::b_especie_cobrancaClick(ui::TObject*) {
    nadPesquisa(Nota(), DBEditEspecieCobranca, QStringLiteral("ID_ESPECIE_COBRANCA"),
                {QStringLiteral("SELECT DESCRICAO \"Descrição\", ID_ESPECIE_COBRANCA \"Código\","),
                 QStringLiteral("       CASE TIPO WHEN 'CO' THEN 'Cobrança' WHEN 'CA' THEN 'Carteira' WHEN 'CH' THEN 'Cheque-Pré'"),
                 QStringLiteral("                 WHEN 'AV' THEN 'À Vista' END \"Tipo\""),
                 QStringLiteral("  FROM ORBEX_FIN.ESPECIE_COBRANCA WHERE UPPER(DESCRICAO) LIKE UPPER(:wordsearch) ORDER BY DESCRICAO")},
                2, {}, [this] { DBEditEspecieCobrancaExit(DBEditEspecieCobranca); });
}

void TF_Nota_Avulsa_Detalhe::b_indiceClick(ui::TObject*) {
    nadPesquisa(Nota(), DBEditIndice, QStringLiteral("CODIGO_INDICE"),
                {QStringLiteral("SELECT DESCRICAO \"Descrição\", CODIGO_INDICE \"Código\" FROM ORBEX_FIN.INDICE ORDER BY DESCRICAO")}, 2, {},
                [this] { DBEditIndiceExit(DBEditIndice); });
}

// Carriers without an entity are left out, because DBEditTransportadoraExit needs the entity to
// test whether the carrier is active.
void TF_Nota_Avulsa_Detalhe::b_transportadoraClick(ui::TObject*) {
    nadPesquisa(Nota(), DBEditTransportadora, QStringLiteral("SEQUENCIAL_TRANSPORTADORA"),
                {QStringLiteral("SELECT T.RAZAO_SOCIAL \"Razão Social\", T.SEQUENCIAL_TRANSPORTADORA \"Código\" FROM ORBEX_VEN.TRANSPORTADORA T"),
                 QStringLiteral(" WHERE T.ID_ENTIDADE IS NOT NULL AND UPPER(T.RAZAO_SOCIAL) LIKE UPPER(:wordsearch) ORDER BY T.RAZAO_SOCIAL")},
                2, {}, [this] { DBEditTransportadoraExit(DBEditTransportadora); });
}

void TF_Nota_Avulsa_Detalhe::b_portoClick(ui::TObject*) {
    nadPesquisa(Nota(), DBEditPorto, QStringLiteral("SEQUENCIAL_PORTO"),
                {QStringLiteral("SELECT SEQUENCIAL_PORTO \"Código\", DESCRICAO \"Descrição\" FROM ORBEX_VEN.PORTO"),
                 QStringLiteral(" WHERE UPPER(DESCRICAO) LIKE UPPER(:wordsearch) ORDER BY DESCRICAO")},
                1, {}, [this] { DBEditPortoExit(DBEditPorto); });
}

// Uses the newer dialog, so the steps that nadPesquisa does for the other one are spelled out:
// focus, search, opening the edit, writing the code, exit handler. The code is the first column
// here, hence the 1.
void TF_Nota_Avulsa_Detalhe::b_atividadeClick(ui::TObject*) {
    if (DBEditAtividade->CanFocus()) DBEditAtividade->SetFocus();
    const QVariant codigo = F_PesquisaGlobal2->Open(
        QStringLiteral("SELECT CODIGO_ATIVIDADE \"Código\", DESCRICAO \"Descrição\" FROM ORBEX_MAT.CODIGO_ATIVIDADE ORDER BY CODIGO_ATIVIDADE"),
        1, 2, 1, pgWordSearch);
    if (codigo.isNull()) return;
    db::Query& nota = Nota();
    if (nota.State() == db::DataSetState::Browse) nota.Edit();
    nota.FieldByName(QStringLiteral("CODIGO_ATIVIDADE_SERVICO")).SetAsString(codigo.toString());
    DBEditAtividadeExit(DBEditAtividade);
}

// Offers weighings of the company that have a gross weight and are not cancelled. The result is
// column 3, ID_PESAGEM.
void TF_Nota_Avulsa_Detalhe::b_pesagemClick(ui::TObject*) {
    db::Query& nota = Nota();
    // Stores the present weighing before the search, as the exit handler compares with it:
    // choosing the same one again then leaves weights and plate unchanged.
    DBEditPesagemEnter(DBEditPesagem);
    nadPesquisa(nota, DBEditPesagem, QStringLiteral("ID_PESAGEM"),
                {QStringLiteral("SELECT P.PLACA \"Placa\", P.UF_PLACA \"UF\", P.ID_PESAGEM \"Pesagem\", P.DATA \"Data\", P.OBSERVACAO \"Observação\""),
                 QStringLiteral("  FROM ORBEX_PEC.PESAGEM P WHERE P.CODIGO_EMPRESA = :CODIGO_EMPRESA AND P.PESO_BRUTO > 0"),
                 QStringLiteral("   AND NVL(P.CANCELADO, 0) = 0 ORDER BY P.DATA DESC, P.ID_PESAGEM")},
                3, [&nota](db::Query& q) { q.ParamByName(QStringLiteral("CODIGO_EMPRESA")).SetValue(nota.FieldByName(QStringLiteral("CODIGO_EMPRESA")).Value()); },
                [this] { DBEditPesagemExit(DBEditPesagem); });
}

// ---- Reference invoice and fiscal coupon ---------------------------------------

void TF_Nota_Avulsa_Detalhe::EscreveReferencia(const outgoing::NotaReferenciada& r) {
    // The one place that writes the referenced document, shared by the invoice search, the typed
    // number and both coupon paths. The five fields are set together, so number, link id and date
    // describe the same document.
    db::Query& nota = Nota();
    if (nota.State() == db::DataSetState::Browse) nota.Edit();
    nota.FieldByName(QStringLiteral("ESPECIE_REFERENCIADA")).SetAsString(r.especie);
    nota.FieldByName(QStringLiteral("SERIE_REFERENCIADA")).SetAsString(r.serie);
    nota.FieldByName(QStringLiteral("NUMERO_NOTA_REFERENCIADA")).SetAsFloat(r.numero);
    nota.FieldByName(QStringLiteral("ID_NOTA_FISCAL_REFERENCIA")).SetAsFloat(r.idNotaFiscal);
    nota.FieldByName(QStringLiteral("DATA_EMISSAO_REFERENCIADA")).SetAsDateTime(r.dataEmissao.startOfDay());
}

// Lets the user pick the referenced invoice from a list. The search returns just an id, from which
// the full reference is read and written to the invoice.
void TF_Nota_Avulsa_Detalhe::B_Nota_ReferenciaClick(ui::TObject*) {
    db::Query& nota = Nota();
    if (DBEditNumeroReferencia->CanFocus()) DBEditNumeroReferencia->SetFocus();
    // The customer is handed over in this call; the query run below is bound with the series
    // alone. The call therefore has to come before the search opens.
    outgoing::PreparaPesquisaNotaReferencia(db::Data_Base(), nota.FieldByName(QStringLiteral("CODIGO_CLIENTE")).AsFloat());
    TF_PesquisaGlobal2& pesquisa = *F_PesquisaGlobal2;
    // The dialog is one shared instance, so its sizes are noted here, before the first lambda
    // changes them.
    const int largura = pesquisa.Width();
    const int altura = pesquisa.Height();
    const int larguraTexto = pesquisa.Word_Search->Width();
    const int esquerdaBotao = pesquisa.B_Pesquisa->Left();
    QVariant id;
    // The dialog is enlarged for this search only, and given back its size whatever
    // the search does.
    forms::ExecutaEDepois(
        [&] {
            pesquisa.SetWidth(693);
            pesquisa.SetHeight(513);
            pesquisa.Word_Search->SetWidth(439);
            pesquisa.B_Pesquisa->SetLeft(591);
            pesquisa.SetPosition(ui::poScreenCenter);
            const QStringList sql = outgoing::SqlPesquisaNotaReferencia();
            pesquisa.Query.Close();
            pesquisa.Query.SQL = sql;
            // Bound after the text is assigned, and taken from the series field of the reference
            // box, not from the invoice's own series.
            pesquisa.Query.ParamByName(QStringLiteral("serie")).SetAsString(nota.FieldByName(QStringLiteral("SERIE_REFERENCIADA")).AsString());
            id = pesquisa.Open(sql.join(QLatin1Char('\n')), 8, 3, 1, pgWordSearch);
        },
        [&] {
            pesquisa.SetWidth(largura);
            pesquisa.SetHeight(altura);
            pesquisa.Word_Search->SetWidth(larguraTexto);
            pesquisa.B_Pesquisa->SetLeft(esquerdaBotao);
        });
    if (id.isNull()) return;
    // The id came from the list, but the row may no longer be readable as a reference, so an empty
    // result is reported and the invoice stays as it was.
    const std::optional<outgoing::NotaReferenciada> r = outgoing::NotaReferenciadaPorNFe(db::Data_Base(), id.toDouble());
    if (!r) {
        ui::MessageDlg(QStringLiteral("Erro ao buscar dados da nota"), ui::MsgDlgType::Error, ui::mbOK);
        if (DBEditNumeroReferencia->CanFocus()) DBEditNumeroReferencia->SetFocus();
        return;
    }
    EscreveReferencia(*r);
}

// Checks a typed reference number. It ends in one of three ways: the reference cleared, the
// reference written, or a message with the focus on the field to correct, followed by an abort.
void TF_Nota_Avulsa_Detalhe::DBEditNumeroReferenciaExit(ui::TObject*) {
    db::Query& nota = Nota();
    auto campo = [&nota](const char* nome) -> db::Field& { return nota.FieldByName(QString::fromLatin1(nome)); };
    // Erasing the number also drops the link id and the date; otherwise the invoice would go on
    // pointing to a document that is no longer shown.
    if (campo("NUMERO_NOTA_REFERENCIADA").AsString().trimmed().isEmpty()) {
        if (nota.State() == db::DataSetState::Browse) nota.Edit();
        campo("ID_NOTA_FISCAL_REFERENCIA").Clear();
        campo("DATA_EMISSAO_REFERENCIADA").Clear();
        return;
    }
    const QString especie = campo("ESPECIE_REFERENCIADA").AsString().trimmed();
    const QString serie = campo("SERIE_REFERENCIADA").AsString().trimmed();
    // The number alone is not enough to identify an invoice, so the lookup runs only with species
    // and series present. The branches below handle a missing part.
    if (!especie.isEmpty() && !serie.isEmpty()) {
        const std::optional<outgoing::NotaReferenciada> r = outgoing::NotaReferenciadaDigitada(
            db::Data_Base(), campo("CODIGO_EMPRESA").AsFloat(), campo("NUMERO_NOTA_REFERENCIADA").AsFloat(), especie, serie);
        if (r) {
            EscreveReferencia(*r);
            return;
        }
        ui::MessageDlg(QStringLiteral("Nota de Referência não encontrada!"), ui::MsgDlgType::Information, ui::mbOK);
        if (DBEditNumeroReferencia->CanFocus()) DBEditNumeroReferencia->SetFocus();
        db::Abort();
    }
    // The species is asked for first. If it is present at this point, the series must be the
    // missing one, which is why the last message needs no test of its own.
    if (especie.isEmpty()) {
        ui::MessageDlg(QStringLiteral("A espécie da nota de referência deve ser informada."), ui::MsgDlgType::Information, ui::mbOK);
        if (DBEditEspecieReferencia->CanFocus()) DBEditEspecieReferencia->SetFocus();
        db::Abort();
    }
    ui::MessageDlg(QStringLiteral("A série da nota de referência deve ser informada."), ui::MsgDlgType::Information, ui::mbOK);
    if (DBEditSerieReferencia->CanFocus()) DBEditSerieReferencia->SetFocus();
    db::Abort();
}

// Lists the company's registers. The user picks CODIGO_PDV, and the exit handler turns it into the
// SEQUENCIAL_PDV that the coupon searches filter by.
void TF_Nota_Avulsa_Detalhe::b_ecfClick(ui::TObject*) {
    db::Query& nota = Nota();
    nadPesquisa(nota, DBEditCodigoPdv, QStringLiteral("CODIGO_PDV"),
                {QStringLiteral("SELECT CODIGO_PDV \"Código\", NOME_PDV \"Nome\", MODELO \"Modelo\", NUMERO_SERIE \"Numero de Série\""),
                 QStringLiteral("  FROM ORBEX_FIN.PDV WHERE CODIGO_EMPRESA = :CODIGO_EMPRESA ORDER BY CODIGO_PDV")},
                1, [&nota](db::Query& q) { q.ParamByName(QStringLiteral("CODIGO_EMPRESA")).SetValue(nota.FieldByName(QStringLiteral("CODIGO_EMPRESA")).Value()); },
                [this] { DBEditCodigoPdvExit(DBEditCodigoPdv); });
}

void TF_Nota_Avulsa_Detalhe::DBEditCodigoPdvExit(ui::TObject*) {
    db::Query& nota = Nota();
    auto campo = [&nota](const char* nome) -> db::Field& { return nota.FieldByName(QString::fromLatin1(nome)); };
    // Empties what was derived from the register code, but not the code itself, so an unknown code
    // stays visible for correction.
    const auto limpa = [&] {
        if (nota.State() == db::DataSetState::Browse) nota.Edit();
        campo("SEQUENCIAL_PDV").Clear();
        campo("NOME_PDV").Clear();
    };
    if (campo("CODIGO_PDV").AsString().trimmed().isEmpty()) {
        // The row is touched only if there is something to empty; otherwise passing through an
        // empty field would put a row that is merely being read into edit mode.
        if (!campo("SEQUENCIAL_PDV").IsNull() || !campo("NOME_PDV").IsNull()) limpa();
        return;
    }
    const std::optional<outgoing::PontoVendaNota> pdv =
        outgoing::PontoVendaDaNota(db::Data_Base(), campo("CODIGO_EMPRESA").AsFloat(), campo("CODIGO_PDV").AsFloat());
    if (!pdv) {
        // Clearing comes before the message and the abort, so a rejected code does not keep the
        // key and name of the register chosen before it.
        limpa();
        ui::MessageDlg(outgoing::kPontoVendaNaoCadastrado, ui::MsgDlgType::Warning, ui::mbOK);
        if (DBEditCodigoPdv->CanFocus()) DBEditCodigoPdv->SetFocus();
        db::Abort();
    }
    if (nota.State() == db::DataSetState::Browse) nota.Edit();
    campo("SEQUENCIAL_PDV").SetAsFloat(pdv->sequencialPdv);
    campo("NOME_PDV").SetAsString(pdv->nomePdv);
}

void TF_Nota_Avulsa_Detalhe::DBEditNumeroCupomKeyPress(ui::TObject*, QChar& Key) {
    // Typing a digit means another coupon is meant, so the link to the one found earlier is
    // dropped and the exit handler searches without it. The limit of 128 restricts this to the
    // ASCII digits, since isDigit() also accepts those of other scripts.
    if (Key.isDigit() && Key.unicode() < 128 && EmEdicao()) Nota().FieldByName(QStringLiteral("ID_NOTA_FISCAL_REFERENCIA")).Clear();
}

// Searches the coupons of one register and one day. Register and date must be filled in first, as
// both are parameters of the query.
void TF_Nota_Avulsa_Detalhe::btnPesquisaCupomClick(ui::TObject*) {
    db::Query& nota = Nota();
    if (DBEditNumeroCupom->CanFocus()) DBEditNumeroCupom->SetFocus();
    if (nota.State() == db::DataSetState::Browse) nota.Edit();
    // Emptied before the checks, so a search that is refused or closed without a choice leaves no
    // coupon number behind.
    nota.FieldByName(QStringLiteral("NUMERO_CUPOM_FISCAL")).Clear();
    const QString pdv = DBEditCodigoPdv->Text().trimmed();
    if (pdv.isEmpty() || pdv == QLatin1String("0")) {
        ui::MessageBox(QStringLiteral("Informe o PDV para realizar a pesquisa dos cupons!"), Caption(), ui::MB_OK | ui::MB_ICONINFORMATION);
        return;
    }
    if (nota.FieldByName(QStringLiteral("DATA_EMISSAO_CUPOM_FISCAL")).IsNull()) {
        ui::MessageBox(QStringLiteral("Informe a data de emissão realizar a pesquisa dos cupons!"), Caption(),
                       ui::MB_OK | ui::MB_ICONINFORMATION);
        return;
    }
    TF_PesquisaGlobal2& pesquisa = *F_PesquisaGlobal2;
    const QStringList sql = outgoing::SqlPesquisaCupons();
    pesquisa.Query.Close();
    pesquisa.Query.SQL = sql;
    // The number and the invoice id are bound as 0 because the user is choosing from the list;
    // DBEditNumeroCupomExit passes the real values for a typed coupon.
    pesquisa.Query.ParamByName(QStringLiteral("numero")).SetAsFloat(0);
    pesquisa.Query.ParamByName(QStringLiteral("data")).SetAsDateTime(nota.FieldByName(QStringLiteral("DATA_EMISSAO_CUPOM_FISCAL")).AsDateTime());
    pesquisa.Query.ParamByName(QStringLiteral("sequencial_pdv")).SetAsFloat(nota.FieldByName(QStringLiteral("SEQUENCIAL_PDV")).AsFloat());
    pesquisa.Query.ParamByName(QStringLiteral("id_nota_fiscal")).SetAsFloat(0);
    pesquisa.SetPosition(ui::poScreenCenter);
    const QVariant id = pesquisa.Open(sql.join(QLatin1Char('\n')), 6, 3, 1, pgWordSearch);
    if (id.isNull()) return;
    // Turns the chosen id into the reference fields. The coupon's own number is a separate column
    // and is copied from the same result afterwards, so both agree.
    const std::optional<outgoing::NotaReferenciada> r = outgoing::NotaReferenciadaPorNFe(db::Data_Base(), id.toDouble());
    if (!r) return;
    EscreveReferencia(*r);
    nota.FieldByName(QStringLiteral("NUMERO_CUPOM_FISCAL")).SetAsFloat(r->numero);
}

// Checks a typed coupon number against register and date. A match writes the reference; otherwise
// the number is removed, and either the search opens or the focus returns to the field.
void TF_Nota_Avulsa_Detalhe::DBEditNumeroCupomExit(ui::TObject*) {
    if (!EmEdicao()) return;
    db::Query& nota = Nota();
    auto campo = [&nota](const char* nome) -> db::Field& { return nota.FieldByName(QString::fromLatin1(nome)); };
    const QString numero = campo("NUMERO_CUPOM_FISCAL").AsString().trimmed();
    // Both an empty number and 0 count as no coupon, so the user can leave the field without being
    // asked for register and date.
    if (numero.isEmpty() || numero == QLatin1String("0")) return;
    const QString pdv = DBEditCodigoPdv->Text().trimmed();
    if (pdv.isEmpty() || pdv == QLatin1String("0")) {
        ui::MessageBox(QStringLiteral("Informe o PDV para realizar a pesquisa do cupom!"), Caption(), ui::MB_OK | ui::MB_ICONINFORMATION);
        return;
    }
    if (campo("DATA_EMISSAO_CUPOM_FISCAL").IsNull()) {
        ui::MessageBox(QStringLiteral("Informe a data de emissão realizar a pesquisa do cupom!"), Caption(), ui::MB_OK | ui::MB_ICONINFORMATION);
        return;
    }
    // Number, day, register and link id together describe the coupon. Only the date part is used,
    // so a time stored in the field does not affect the search.
    outgoing::FiltroCupom filtro;
    filtro.numero = campo("NUMERO_CUPOM_FISCAL").AsFloat();
    filtro.data = campo("DATA_EMISSAO_CUPOM_FISCAL").AsDateTime().date();
    filtro.sequencialPdv = campo("SEQUENCIAL_PDV").AsFloat();
    filtro.idNotaFiscal = campo("ID_NOTA_FISCAL_REFERENCIA").AsFloat();
    const outgoing::CupomDigitado achado = outgoing::ProcuraCupomDigitado(db::Data_Base(), filtro);
    if (achado.referencia) {
        EscreveReferencia(*achado.referencia);
        return;
    }
    ui::MessageBox(achado.mensagem, Caption(), ui::MB_OK | ui::MB_ICONINFORMATION);
    // Cleared before the search button is clicked. Should focus changes during that search run
    // this handler again, it finds the number empty and returns at once.
    campo("NUMERO_CUPOM_FISCAL").Clear();
    if (achado.abrePesquisa) {
        btnPesquisaCupom->Click();
        return;
    }
    if (DBEditNumeroCupom->CanFocus()) DBEditNumeroCupom->SetFocus();
}

// ---- Saving, tabs and closing ----------------------------------------------------

void TF_Nota_Avulsa_Detalhe::B_GravaClick(ui::TObject*) {
    // Unlike the base's save, the field being edited keeps its exit for later.
    forms::GravaEmTransacao(*MainTable, [this] { OnCommit(false); }, [this] { MainTable->Edit(); });
    // Reached only when the save returns normally; an exception leaves the editor open with the
    // user's data.
    Close();
}

void TF_Nota_Avulsa_Detalhe::B_NovoClick(ui::TObject* Sender) {
    TF_DetailGrid2::B_NovoClick(Sender);
    // Done after the base has started the new invoice: the previous invoice may have left the
    // customer field disabled, and a new one needs it.
    DBEditCliente->SetEnabled(true);
}

// Runs after the page has changed. It sends the user back if there is no customer, saves a row
// being edited and then loads what the new page shows.
void TF_Nota_Avulsa_Detalhe::PageControl1Change(ui::TObject*) {
    if (DBEditCliente->Text().trimmed().isEmpty()) {
        ui::MessageDlg(QStringLiteral("Cliente não informado, não é permitido mudar de aba antes de informar o cliente!"),
                       ui::MsgDlgType::Information, ui::mbOK);
        // The page has already switched at this point, so the refusal consists of going back to
        // the body tab.
        PageControl1->SetActivePage(TabCorpo);
        return;
    }
    db::Query& nota = Nota();
    if (EmEdicao()) {
        // Saving here means that the queries of the other tabs, which read the database by the
        // invoice's key, find the current invoice. Edit() then puts the row back into edit mode,
        // so the user can go on typing.
        Grava();
        nota.Edit();
        // The saved species, series and number become the new starting point for
        // NumeraNotaPorEspecieSerie. Without this, a later exit from the species or series field
        // would compare with values from before the save.
        serie_inicial = nota.FieldByName(QStringLiteral("SERIE")).AsString();
        especie_inicial = nota.FieldByName(QStringLiteral("ESPECIE")).AsString();
        nota_inicial = nota.FieldByName(QStringLiteral("NOTA_SAIDA")).AsFloat();
    }
    // Read after the save, so that the key of an invoice that was just inserted is the stored one.
    const double chave = nota.FieldByName(QStringLiteral("SEQUENCIAL_NOTA_SAIDA")).AsFloat();
    if (PageControl1->ActivePage() == TabTitulos) AbreAbaTitulos();
    if (PageControl1->ActivePage() == TabDivergencias) nadReabre(Q_Divergencias, chave);
    if (PageControl1->ActivePage() == TabTributacao) B_Reprocessar->SetVisible(CodigoPaisEmpresa() == QLatin1String("55"));
}

// Lets the base decide first whether the form may close, then settles the titles and refreshes the
// list.
void TF_Nota_Avulsa_Detalhe::FormClose(ui::TObject* Sender, ui::TCloseAction& Action) {
    TF_DetailGrid2::FormClose(Sender, Action);
    // When the base refuses to close, the editor remains in use, so neither the question nor the
    // reload may happen.
    if (Action == ui::caNone) return;
    // Has to run before the list is closed, because the current invoice is read through
    // Q_Nota_Saida, which has no current row once closed.
    PerguntaGeraTituloAoFechar();
    // Closing and opening runs the query again, so the list shows the values stored by this
    // editor.
    F_Nota_Avulsa->Q_Nota_Saida.Close();
    F_Nota_Avulsa->Q_Nota_Saida.Open();
}
