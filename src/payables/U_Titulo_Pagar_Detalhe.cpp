#include "src/payables/U_Titulo_Pagar_Detalhe.h"

#include "platform/data/Database.h"
#include "platform/data/Errors.h"
#include "platform/ui/Dialogs.h"

#include "src/forms/BaseForms.h"
#include "src/forms/C_PesquisaGlobal5.h"
#include "src/frame/U_ORBEX.h"
#include "src/frame/U_ORBEX_Controles.h"
#include "src/payables/TituloPagarRegras.h"
#include "src/payables/U_Titulo_Pagar.h"

TF_Titulo_Pagar_Detalhe* F_Titulo_Pagar_Detalhe = nullptr;

namespace {

std::function<QDate()>& relogioEstacao() {
    static std::function<QDate()> relogio;
    return relogio;
}

ui::TLabel* tpRotulo(QWidget* pai, const QString& nome, const QString& caption, int left, int top) {
    auto* label = new ui::TLabel(pai, nome);
    label->SetBounds(left, top, 0, 13);
    label->SetCaption(caption);
    return label;
}

template <class Edit>
Edit* tpCampo(QWidget* pai, const QString& nome, const QString& campo, int left, int top, int width) {
    auto* edit = new Edit(pai, nome);
    edit->SetBounds(left, top, width, 21);
    edit->SetDataField(campo);
    return edit;
}

ui::TDBText* tpTexto(QWidget* pai, const QString& nome, const QString& campo, int left, int top, int width) {
    auto* texto = new ui::TDBText(pai, nome);
    texto->SetAutoSize(false);
    texto->SetBounds(left, top, width, 16);
    texto->SetDataField(campo);
    texto->SetFontColor(ui::clNavy);
    texto->SetFontStyle(ui::fsBold);
    return texto;
}

ui::TSpeedButton* tpBotao(QWidget* pai, const QString& nome, const QString& caption, int left, int top, int width = 23) {
    auto* botao = new ui::TSpeedButton(pai, nome);
    botao->SetBounds(left, top, width, 22);
    botao->SetCaption(caption);
    return botao;
}

ui::TTabSheet* tpAba(ui::TPageControl* pc, const QString& nome, const QString& caption) {
    auto* aba = new ui::TTabSheet(pc, nome);
    aba->SetCaption(caption);
    return aba;
}

// The origins in the order of the group; "Acadêmico" only where the plant runs a school.
QStringList tpOrigens(bool academico) {
    return academico ? QStringList{QStringLiteral("M"), QStringLiteral("T"), QStringLiteral("A"), QStringLiteral("D"),
                                   QStringLiteral("P"), QStringLiteral("C"), QStringLiteral("O"), QStringLiteral("L")}
                     : QStringList{QStringLiteral("M"), QStringLiteral("T"), QStringLiteral("A"), QStringLiteral("D"),
                                   QStringLiteral("P"), QStringLiteral("O"), QStringLiteral("L")};
}

QString tpCaptionOrigem(const QString& origem) {
    static const QHash<QString, QString> captions{
        {QStringLiteral("M"), QStringLiteral("Notas de Entradas")}, {QStringLiteral("T"), QStringLiteral("Contratos")},
        {QStringLiteral("A"), QStringLiteral("Adiantamento")},      {QStringLiteral("D"), QStringLiteral("Outras Despesas")},
        {QStringLiteral("P"), QStringLiteral("Previsões")},         {QStringLiteral("C"), QStringLiteral("Acadêmico")},
        {QStringLiteral("O"), QStringLiteral("Conversão")},         {QStringLiteral("L"), QStringLiteral("Folha Pagamento")},
    };
    return captions.value(origem);
}

// The write-offs of the title: its payments, its invoice payments and its reversed
// payments twice (the reversed movement, and the reversal's own movement marked
// ESTORNO 1). "/*FILTRO*/" closes the payments' conditions so that a caller can narrow
// them.
QStringList tpBaixaSql() {
    return {
        QStringLiteral("SELECT /*PRG #4044*/ B.*,"),
        QStringLiteral("       CASE WHEN T.CODIGO_INDICE <> CFG.MOEDA_NACIONAL"),
        QStringLiteral("            THEN ROUND(T.VALOR - ORBEX_FIN.PKG_TITULO_PAGAR__VALOR_LIQUIDADO(T.SEQUENCIAL_TITULO_PAGAR, :HOJE, T.CODIGO_INDICE), 2)"),
        QStringLiteral("                 * ORBEX_FIN.VALOR_INDICE(T.CODIGO_INDICE, :HOJE)"),
        QStringLiteral("            ELSE ORBEX_FIN.PKG_TITULO_PAGAR__VALOR_ABERTO(:SEQUENCIAL) END VALOR_ABERTO,"),
        QStringLiteral("       SUM(CASE WHEN B.SITUACAO = 'Aprovado' THEN B.VALOR_LIQUIDO ELSE 0 END) OVER () VALOR_LIQUIDADO"),
        QStringLiteral("  FROM ("),
        QStringLiteral("  SELECT PAGAMENTO_TITULO.DATA_PAGAMENTO DATA, PAGAMENTO_TITULO.CODIGO_TIPO_BAIXA, PAGAMENTO_TITULO.USUARIO,"),
        QStringLiteral("         PAGAMENTO_TITULO.DATA_CRIACAO, 0 CODIGO_BANCO, '0' CODIGO_AGENCIA, '0' NUMERO_CONTA, '' DOCUMENTO,"),
        QStringLiteral("         NVL(PAGAMENTO_TITULO.ACRESCIMO1, 0) + NVL(PAGAMENTO_TITULO.ACRESCIMO2, 0) ACRESCIMOS,"),
        QStringLiteral("         NVL(PAGAMENTO_TITULO.DESCONTO1, 0) + NVL(PAGAMENTO_TITULO.DESCONTO2, 0) DESCONTOS,"),
        QStringLiteral("         PAGAMENTO_TITULO.VALOR VALOR_LIQUIDO, PAGAMENTO_TITULO.VALOR_BRUTO, TP.DESCONTO_DIARIO, '' CONCILIADO,"),
        QStringLiteral("         IP.CIFRA, PAGAMENTO_TITULO.VALOR_COTACAO, PAGAMENTO_TITULO.OBSERVACAO, 0 ESTORNO, 'Aprovado' SITUACAO"),
        QStringLiteral("    FROM ORBEX_FIN.PAGAMENTO_TITULO PAGAMENTO_TITULO"),
        QStringLiteral("    JOIN ORBEX_FIN.TITULO_PAGAR TP ON TP.SEQUENCIAL_TITULO_PAGAR = PAGAMENTO_TITULO.SEQUENCIAL_TITULO_PAGAR"),
        QStringLiteral("    LEFT JOIN ORBEX_FIN.INDICE IP ON IP.CODIGO_INDICE = NVL(PAGAMENTO_TITULO.CODIGO_INDICE, TP.CODIGO_INDICE)"),
        QStringLiteral("   WHERE PAGAMENTO_TITULO.SEQUENCIAL_TITULO_PAGAR = :SEQUENCIAL"),
        QStringLiteral("     AND NVL(PAGAMENTO_TITULO.ESTORNO, 0) = 0"),
        QStringLiteral("     /*FILTRO*/"),
        QStringLiteral("  UNION ALL"),
        QStringLiteral("  SELECT PF.DATA, PF.CODIGO_TIPO_BAIXA, PF.USUARIO, PF.DATA_CRIACAO, 0, '0', '0',"),
        QStringLiteral("         '(' || E.CODIGO_ESPECIE || ') ' || TP.NUMERO_TITULO, 0, 0, PF.VALOR, PF.VALOR, TP.DESCONTO_DIARIO, '',"),
        QStringLiteral("         I.CIFRA, 1, NULL, 0, 'Aprovado'"),
        QStringLiteral("    FROM ORBEX_FIN.PAGAMENTO_FATURA PF"),
        QStringLiteral("    JOIN ORBEX_FIN.TITULO_PAGAR TP ON TP.SEQUENCIAL_TITULO_PAGAR = PF.SEQUENCIAL_TITULO_PAGAR"),
        QStringLiteral("    LEFT JOIN ORBEX_FIN.ESPECIE_TITULO E ON E.SEQUENCIAL_ESPECIE_TITULO = TP.SEQUENCIAL_ESPECIE_TITULO"),
        QStringLiteral("    LEFT JOIN ORBEX_FIN.INDICE I ON I.CODIGO_INDICE = TP.CODIGO_INDICE"),
        QStringLiteral("   WHERE PF.SEQUENCIAL_TITULO_PAGAR = :SEQUENCIAL"),
        QStringLiteral("  UNION ALL"),
        QStringLiteral("  SELECT EPT.DATA_PAGAMENTO, NULL, EP.USUARIO, EP.DATA_CRIACAO, 0, '0', '0', '', 0, 0,"),
        QStringLiteral("         EPT.VALOR_LIQUIDO, EPT.VALOR_BRUTO, TP.DESCONTO_DIARIO, '', I.CIFRA, 1, '', 0, 'Aprovado'"),
        QStringLiteral("    FROM ORBEX_FIN.ESTORNO_PAGAMENTO_TITULO EPT"),
        QStringLiteral("    JOIN ORBEX_FIN.ESTORNO_PAGAMENTO EP ON EP.ID_ESTORNO_PAGAMENTO = EPT.ID_ESTORNO_PAGAMENTO"),
        QStringLiteral("    JOIN ORBEX_FIN.TITULO_PAGAR TP ON TP.SEQUENCIAL_TITULO_PAGAR = EPT.SEQUENCIAL_TITULO_PAGAR"),
        QStringLiteral("    LEFT JOIN ORBEX_FIN.INDICE I ON I.CODIGO_INDICE = TP.CODIGO_INDICE"),
        QStringLiteral("   WHERE EPT.SEQUENCIAL_TITULO_PAGAR = :SEQUENCIAL"),
        QStringLiteral("  UNION ALL"),
        QStringLiteral("  SELECT EP.DATA, NULL, EP.USUARIO, EP.DATA_CRIACAO, 0, '0', '0', '', 0, 0,"),
        QStringLiteral("         EPT.VALOR_LIQUIDO, EPT.VALOR_BRUTO, TP.DESCONTO_DIARIO, '', I.CIFRA, 1, '', 1, 'Aprovado'"),
        QStringLiteral("    FROM ORBEX_FIN.ESTORNO_PAGAMENTO_TITULO EPT"),
        QStringLiteral("    JOIN ORBEX_FIN.ESTORNO_PAGAMENTO EP ON EP.ID_ESTORNO_PAGAMENTO = EPT.ID_ESTORNO_PAGAMENTO"),
        QStringLiteral("    JOIN ORBEX_FIN.TITULO_PAGAR TP ON TP.SEQUENCIAL_TITULO_PAGAR = EPT.SEQUENCIAL_TITULO_PAGAR"),
        QStringLiteral("    LEFT JOIN ORBEX_FIN.INDICE I ON I.CODIGO_INDICE = TP.CODIGO_INDICE"),
        QStringLiteral("   WHERE EPT.SEQUENCIAL_TITULO_PAGAR = :SEQUENCIAL"),
        QStringLiteral("  ) B"),
        QStringLiteral("  JOIN ORBEX_FIN.TITULO_PAGAR T ON T.SEQUENCIAL_TITULO_PAGAR = :SEQUENCIAL"),
        QStringLiteral("  LEFT JOIN (SELECT MAX(MOEDA_NACIONAL) MOEDA_NACIONAL FROM ORBEX.CONFIG_ORBEX) CFG ON 1 = 1"),
        QStringLiteral(" ORDER BY B.DATA, B.DATA_CRIACAO"),
    };
}

// Keys from the record go into a search statement as numbers written by the
// program, never as typed text.
QString tpNumero(const QVariant& v) { return QString::number(v.toLongLong()); }

}  // namespace

QDate DataEstacao() {
    const auto& relogio = relogioEstacao();
    return relogio ? relogio() : QDate::currentDate();
}

void TF_Titulo_Pagar_Detalhe::setDataEstacao(std::function<QDate()> relogio) { relogioEstacao() = std::move(relogio); }

TF_Titulo_Pagar_Detalhe::TF_Titulo_Pagar_Detalhe(QWidget* owner)
    : TF_DetailGrid2(owner, QStringLiteral("F_Titulo_Pagar_Detalhe")),
      Q_Baixa(db::Data_Base()),
      Q_Custo_Titulo_Pagar(db::Data_Base()),
      Q_Total(db::Data_Base()),
      Q_NotaEntrada(db::Data_Base()),
      Q_ValorAtualizado(db::Data_Base()),
      Q_Cotacao(db::Data_Base()),
      Q_Conversao(db::Data_Base()) {
    F_Titulo_Pagar_Detalhe = this;
    SetCaption(QStringLiteral("Título Pagar Detalhe"));
    SetClientSize(780, 600);

    Q_Baixa.Name = QStringLiteral("Q_Baixa");
    Q_Baixa.SQL = tpBaixaSql();
    Q_Custo_Titulo_Pagar.Name = QStringLiteral("Q_Custo_Titulo_Pagar");
    Q_Custo_Titulo_Pagar.SQL = {
        QStringLiteral("SELECT /*PRG #4044*/ C.* FROM ORBEX_FIN.CUSTO_TITULO_PAGAR C"),
        QStringLiteral(" WHERE C.SEQUENCIAL_TITULO_PAGAR = :SEQUENCIAL_TITULO_PAGAR ORDER BY C.ID_CUSTO_TITULO_PAGAR"),
    };
    Q_Total.Name = QStringLiteral("Q_Total");
    Q_Total.SQL = {
        QStringLiteral("SELECT /*PRG #4044*/ NVL(SUM(V.VALOR_PAGO), 0) TOTAL_COMPENSADO,"),
        QStringLiteral("       ORBEX_FIN.PKG_TITULO_PAGAR__VALORCOMPENSACAOADIANTAMENTO(:CHAVE) TOTAL_COMPENSACAO"),
        QStringLiteral("  FROM ORBEX_MAT.VENCIMENTOS_NOTA V WHERE V.SEQUENCIAL_TITULO_PAGAR = :CHAVE"),
    };
    Q_NotaEntrada.Name = QStringLiteral("Q_NotaEntrada");
    Q_NotaEntrada.SQL = {
        QStringLiteral("SELECT /*PRG #4044*/ N.SEQUENCIAL_NOTA_ENTRADA, N.NOTA_ENTRADA, N.SERIE, N.DATA_ENTRADA, N.VALOR_TOTAL,"),
        QStringLiteral("       NVL(V.VALOR_PAGO, N.VALOR_TOTAL) VALOR_PAGO"),
        QStringLiteral("  FROM ORBEX_MAT.NOTA_ENTRADA N"),
        QStringLiteral("  LEFT JOIN ORBEX_MAT.VENCIMENTOS_NOTA V"),
        QStringLiteral("    ON V.SEQUENCIAL_NOTA_ENTRADA = N.SEQUENCIAL_NOTA_ENTRADA AND V.SEQUENCIAL_TITULO_PAGAR = :CHAVE"),
        QStringLiteral(" WHERE N.SEQUENCIAL_NOTA_ENTRADA IN (SELECT T.SEQUENCIAL_NOTA_ENTRADA FROM ORBEX_FIN.TITULO_PAGAR T"),
        QStringLiteral("                                      WHERE T.SEQUENCIAL_TITULO_PAGAR = :CHAVE"),
        QStringLiteral("                                     UNION SELECT X.SEQUENCIAL_NOTA_ENTRADA FROM ORBEX_MAT.VENCIMENTOS_NOTA X"),
        QStringLiteral("                                      WHERE X.SEQUENCIAL_TITULO_PAGAR = :CHAVE)"),
        QStringLiteral(" ORDER BY N.DATA_ENTRADA, N.NOTA_ENTRADA"),
    };
    Q_ValorAtualizado.Name = QStringLiteral("Q_ValorAtualizado");
    Q_ValorAtualizado.SQL = {
        QStringLiteral("SELECT /*PRG #4044*/ ORBEX_FIN.PKG_TITULO_PAGAR__VALOR_ATUALIZADO(T.SEQUENCIAL_TITULO_PAGAR, TRUNC(LOCALTIMESTAMP(0))) VALOR"),
        QStringLiteral("  FROM ORBEX_FIN.TITULO_PAGAR T WHERE T.SEQUENCIAL_TITULO_PAGAR = :SEQUENCIAL_TITULO_PAGAR"),
    };
    Q_Cotacao.Name = QStringLiteral("Q_Cotacao");
    Q_Cotacao.SQL = {
        QStringLiteral("SELECT /*PRG #4044*/ CASE WHEN :ORIGEM = 'T' THEN :VALOR ELSE ORBEX_FIN.VALOR_INDICE(:CODIGO_INDICE, :HOJE) END VALOR_CAMBIO,"),
        QStringLiteral("       ORBEX_FIN.VALOR_INDICE(:CODIGO_INDICE, :HOJE) COTACAO_HOJE FROM DUAL"),
    };
    Q_Conversao.Name = QStringLiteral("Q_Conversao");
    Q_Conversao.SQL = {QStringLiteral("SELECT /*PRG #4044*/ 1 FROM DUAL WHERE 1 = 0 AND :CHAVE IS NOT NULL")};

    CriaCabecalho();
    CriaAbaDocumento();
    CriaOutrasAbas();
    LigaEventos();
}

ui::TDBText* TF_Titulo_Pagar_Detalhe::texto(QWidget* pai, const QString& nome, const QString& campo, int left, int top, int width) {
    ui::TDBText* t = tpTexto(pai, nome, campo, left, top, width);
    t->SetDataSource(&DS_TituloPagar);
    return t;
}

void TF_Titulo_Pagar_Detalhe::CriaCabecalho() {
    Panel1 = new ui::TPanel(this, QStringLiteral("Panel1"));
    Panel1->SetAlign(ui::alTop);
    Panel1->SetHeight(172);
    Panel1->SetCaption({});
    QWidget* p = Panel1->ClientWidget();
    Label1 = tpRotulo(p, QStringLiteral("Label1"), QStringLiteral("Chave"), 8, 6);
    DBText1 = texto(p, QStringLiteral("DBText1"), QStringLiteral("SEQUENCIAL_TITULO_PAGAR"), 72, 6, 90);
    tpRotulo(p, QStringLiteral("Label_Local"), QStringLiteral("Local"), 8, 30);
    DBEdit13 = tpCampo<ui::TDBEdit>(p, QStringLiteral("DBEdit13"), QStringLiteral("CODIGO_EMPRESA_LOCAL"), 72, 28, 50);
    B_Local = tpBotao(p, QStringLiteral("B_Local"), QStringLiteral("..."), 124, 27);
    DBText16 = texto(p, QStringLiteral("DBText16"), QStringLiteral("RAZAO_SOCIAL_LOCAL"), 152, 31, 250);
    tpRotulo(p, QStringLiteral("Label_Empresa"), QStringLiteral("Empresa"), 8, 54);
    DBEdit20 = tpCampo<ui::TDBEdit>(p, QStringLiteral("DBEdit20"), QStringLiteral("CODIGO_EMPRESA"), 72, 52, 50);
    b_Empresa = tpBotao(p, QStringLiteral("b_Empresa"), QStringLiteral("..."), 124, 51);
    DBText2 = texto(p, QStringLiteral("DBText2"), QStringLiteral("RAZAO_SOCIAL_EMPRESA"), 152, 55, 250);
    tpRotulo(p, QStringLiteral("Label_Especie"), QStringLiteral("Espécie"), 8, 78);
    DBEdit15 = tpCampo<ui::TDBEdit>(p, QStringLiteral("DBEdit15"), QStringLiteral("CODIGO_ESPECIE"), 72, 76, 50);
    B_Especie = tpBotao(p, QStringLiteral("B_Especie"), QStringLiteral("..."), 124, 75);
    DBText3 = texto(p, QStringLiteral("DBText3"), QStringLiteral("DESCRICAO_ESPECIE_TITULO"), 152, 79, 150);
    tpRotulo(p, QStringLiteral("Label_Numero"), QStringLiteral("Número"), 310, 78);
    DBEdit1 = tpCampo<ui::TDBEdit>(p, QStringLiteral("DBEdit1"), QStringLiteral("NUMERO_TITULO"), 355, 76, 80);
    tpRotulo(p, QStringLiteral("Label_Fornecedor"), QStringLiteral("Fornecedor"), 8, 102);
    DBEdit2 = tpCampo<ui::TDBEdit>(p, QStringLiteral("DBEdit2"), QStringLiteral("CODIGO_FORNECEDOR"), 72, 100, 50);
    b_Fornecedor = tpBotao(p, QStringLiteral("b_Fornecedor"), QStringLiteral("..."), 124, 99);
    DBText4 = texto(p, QStringLiteral("DBText4"), QStringLiteral("RAZAO_SOCIAL_FORNECEDOR"), 152, 103, 260);
    tpRotulo(p, QStringLiteral("Label_CNPJ"), QStringLiteral("CNPJ"), 8, 126);
    DBText25 = texto(p, QStringLiteral("DBText25"), QStringLiteral("CGC_FORNECEDOR"), 72, 126, 160);
    Label40 = tpRotulo(p, QStringLiteral("Label40"), QStringLiteral("Contrato"), 240, 126);
    DBEdit18 = tpCampo<ui::TDBEdit>(p, QStringLiteral("DBEdit18"), QStringLiteral("ID_CONTRATO"), 295, 124, 80);
    B_Contrato = tpBotao(p, QStringLiteral("B_Contrato"), QStringLiteral("..."), 377, 123);
    lblDocumento = tpRotulo(p, QStringLiteral("lblDocumento"), QStringLiteral("Documento"), 565, 104);
    dbdtDocumento = tpCampo<ui::TDBEdit>(p, QStringLiteral("dbdtDocumento"), QStringLiteral("DOCUMENTO"), 622, 100, 74);
    b_Matricula = tpBotao(p, QStringLiteral("b_Matricula"), QStringLiteral("..."), 698, 99);
    for (ui::TControl* c : std::initializer_list<ui::TControl*>{Label40, DBEdit18, B_Contrato, lblDocumento, dbdtDocumento, b_Matricula})
        c->SetVisible(false);
    RG_Origem = new ui::TDBRadioGroup(p, QStringLiteral("RG_Origem"));
    RG_Origem->SetBounds(430, 2, 140, 166);
    RG_Origem->SetCaption(QStringLiteral("Origem"));
    RG_Origem->SetDataField(QStringLiteral("ORIGEM"));
    tpRotulo(p, QStringLiteral("Label_CotacaoDia"), QStringLiteral("Cotação Dia"), 578, 6);
    DBText32 = texto(p, QStringLiteral("DBText32"), QStringLiteral("COTACAO_DIA"), 578, 22, 190);
}

void TF_Titulo_Pagar_Detalhe::CriaAbaDocumento() {
    PageControl1 = new ui::TPageControl(this, QStringLiteral("PageControl1"));
    PageControl1->SetAlign(ui::alClient);
    TabSheet1 = tpAba(PageControl1, QStringLiteral("TabSheet1"), QStringLiteral("Documento"));
    QWidget* p = TabSheet1->ClientWidget();
    Label6 = tpRotulo(p, QStringLiteral("Label6"), QStringLiteral("Emissão"), 8, 6);
    DBDateEdit1 = tpCampo<ui::TDBDateEdit>(p, QStringLiteral("DBDateEdit1"), QStringLiteral("DATA_EMISSAO"), 8, 20, 100);
    DBDateEdit1->SetEnabled(false);
    tpRotulo(p, QStringLiteral("Label_VencOriginal"), QStringLiteral("Vencimento Original"), 120, 6);
    DBDateEdit2 = tpCampo<ui::TDBDateEdit>(p, QStringLiteral("DBDateEdit2"), QStringLiteral("DATA_VENCIMENTO_ORIGINAL"), 120, 20, 100);
    tpRotulo(p, QStringLiteral("Label_Vencimento"), QStringLiteral("Vencimento"), 240, 6);
    DBDateEdit3 = tpCampo<ui::TDBDateEdit>(p, QStringLiteral("DBDateEdit3"), QStringLiteral("DATA_VENCIMENTO"), 240, 20, 100);
    tpRotulo(p, QStringLiteral("Label_Valor"), QStringLiteral("Valor"), 350, 6);
    DBEdit7 = tpCampo<ui::TDBEdit>(p, QStringLiteral("DBEdit7"), QStringLiteral("VALOR"), 350, 20, 110);
    tpRotulo(p, QStringLiteral("Label_Moeda"), QStringLiteral("Moeda"), 470, 6);
    DBEdit4 = tpCampo<ui::TDBEdit>(p, QStringLiteral("DBEdit4"), QStringLiteral("CODIGO_INDICE"), 470, 20, 40);
    b_indice = tpBotao(p, QStringLiteral("b_indice"), QStringLiteral("..."), 512, 19);
    DBText5 = texto(p, QStringLiteral("DBText5"), QStringLiteral("DESCRICAO_INDICE"), 538, 23, 150);

    tpRotulo(p, QStringLiteral("Label_Desconto"), QStringLiteral("Desconto"), 8, 48);
    AdrockDBCalcEdit4 = tpCampo<ui::TDBEdit>(p, QStringLiteral("AdrockDBCalcEdit4"), QStringLiteral("DESCONTO"), 8, 62, 90);
    DBComboBox1 = new ui::TDBComboBox(p, QStringLiteral("DBComboBox1"));
    DBComboBox1->SetBounds(100, 62, 40, 21);
    DBComboBox1->SetItems({QStringLiteral("%"), QStringLiteral("$")});
    DBComboBox1->SetDataField(QStringLiteral("DESC_TIPO_DESCONTO"));
    tpRotulo(p, QStringLiteral("Label_Ate"), QStringLiteral("Até"), 148, 48);
    DBDateEdit4 = tpCampo<ui::TDBDateEdit>(p, QStringLiteral("DBDateEdit4"), QStringLiteral("DATA_DESCONTO"), 148, 62, 100);
    tpRotulo(p, QStringLiteral("Label_DescontoDiario"), QStringLiteral("Desconto Diário (Até Vencimento)"), 256, 48);
    DBEdit16 = tpCampo<ui::TDBEdit>(p, QStringLiteral("DBEdit16"), QStringLiteral("DESCONTO_DIARIO"), 256, 62, 90);
    tpRotulo(p, QStringLiteral("Label_Multa"), QStringLiteral("Multa"), 8, 90);
    DBEdit8 = tpCampo<ui::TDBEdit>(p, QStringLiteral("DBEdit8"), QStringLiteral("MULTA"), 8, 104, 90);
    tpRotulo(p, QStringLiteral("Label_MultaPerc"), QStringLiteral("%"), 100, 90);
    dbMultaPerc = tpCampo<ui::TDBEdit>(p, QStringLiteral("dbMultaPerc"), QStringLiteral("JUROS_MULTA"), 100, 104, 50);
    tpRotulo(p, QStringLiteral("Label_Mora"), QStringLiteral("Mora Diária"), 160, 90);
    DBEdit9 = tpCampo<ui::TDBEdit>(p, QStringLiteral("DBEdit9"), QStringLiteral("MORA_DIARIA"), 160, 104, 90);
    tpRotulo(p, QStringLiteral("Label_MoraPerc"), QStringLiteral("%"), 252, 90);
    dbMoraPerc = tpCampo<ui::TDBEdit>(p, QStringLiteral("dbMoraPerc"), QStringLiteral("JUROS_MORA"), 252, 104, 50);
    tpRotulo(p, QStringLiteral("Label_ValorJuros"), QStringLiteral("Valor Juros"), 312, 90);
    DBEdit12 = tpCampo<ui::TDBEdit>(p, QStringLiteral("DBEdit12"), QStringLiteral("VALOR_JUROS"), 312, 104, 90);
    tpRotulo(p, QStringLiteral("Label_Despesas"), QStringLiteral("Despesas"), 410, 90);
    DBEdit14 = tpCampo<ui::TDBEdit>(p, QStringLiteral("DBEdit14"), QStringLiteral("DESPESAS"), 410, 104, 90);
    tpRotulo(p, QStringLiteral("Label_TaxaBoleto"), QStringLiteral("Taxa de Boleto"), 508, 90);
    dbEdtTaxaBoleto = tpCampo<ui::TDBEdit>(p, QStringLiteral("dbEdtTaxaBoleto"), QStringLiteral("TAXA_BOLETO"), 508, 104, 90);
    tpRotulo(p, QStringLiteral("Label_NumeroBanco"), QStringLiteral("Nº Título Banco"), 8, 132);
    DBEdit11 = tpCampo<ui::TDBEdit>(p, QStringLiteral("DBEdit11"), QStringLiteral("NUMERO_TITULO_BANCO"), 8, 146, 140);
    tpRotulo(p, QStringLiteral("Label_Banco"), QStringLiteral("Banco Portador"), 156, 132);
    DBEdit10 = tpCampo<ui::TDBEdit>(p, QStringLiteral("DBEdit10"), QStringLiteral("CODIGO_BANCO"), 156, 146, 50);
    b_Banco = tpBotao(p, QStringLiteral("b_Banco"), QStringLiteral("..."), 208, 145);
    DBText6 = texto(p, QStringLiteral("DBText6"), QStringLiteral("NOME_BANCO"), 234, 149, 180);
    tpRotulo(p, QStringLiteral("Label_ValorAtualizado"), QStringLiteral("Valor Atualizado"), 430, 132);
    DBText7 = texto(p, QStringLiteral("DBText7"), QStringLiteral("VALOR_ATUALIZADO"), 430, 148, 110);
    tpRotulo(p, QStringLiteral("Label_Abatimento"), QStringLiteral("Abatimento"), 550, 132);
    DBText26 = texto(p, QStringLiteral("DBText26"), QStringLiteral("ABATIMENTO"), 550, 148, 110);
    Label45 = tpRotulo(p, QStringLiteral("Label45"), QStringLiteral("Cotação Dia"), 500, 48);
    DBText28 = texto(p, QStringLiteral("DBText28"), QStringLiteral("COTACAO_DIA"), 500, 64, 200);

    GroupBox4 = new ui::TGroupBox(p, QStringLiteral("GroupBox4"));
    GroupBox4->SetBounds(8, 176, 740, 74);
    GroupBox4->SetCaption(QStringLiteral("Usuários"));
    QWidget* g = GroupBox4->ClientWidget();
    const char* usuarios[][3] = {{"Criação", "USUARIO_CRIACAO", "DATA_CRIACAO"},
                                 {"Visto", "USUARIO_VISTO", "DATA_VISTO"},
                                 {"Aprovação", "USUARIO_APROVACAO", "DATA_APROVACAO"},
                                 {"Redirecionamento", "USUARIO_REDIRECIONAMENTO", "DATA_HORA_REDIRECIONAMENTO"}};
    for (int i = 0; i < 4; ++i) {
        const QString rotulo = QString::fromUtf8(usuarios[i][0]);
        tpRotulo(g, QStringLiteral("Label_Usuario%1").arg(i), rotulo, 8 + i * 182, 16);
        texto(g, QStringLiteral("DBText_Usuario%1").arg(i), QString::fromLatin1(usuarios[i][1]), 8 + i * 182, 32, 175);
        texto(g, QStringLiteral("DBText_Data%1").arg(i), QString::fromLatin1(usuarios[i][2]), 8 + i * 182, 50, 175);
    }

    pgcObservacao = new ui::TPageControl(p, QStringLiteral("pgcObservacao"));
    pgcObservacao->SetBounds(8, 252, 740, 110);
    tabObservacao = tpAba(pgcObservacao, QStringLiteral("tabObservacao"), QStringLiteral("Observação"));
    edmObservacao = new ui::TDBMemo(tabObservacao->ClientWidget(), QStringLiteral("edmObservacao"));
    edmObservacao->SetAlign(ui::alClient);
    edmObservacao->SetDataField(QStringLiteral("OBSERVACAO"));
    edmObservacao->SetMaxLength(1024);
    tabObservacaoPagEletronico = tpAba(pgcObservacao, QStringLiteral("tabObservacaoPagEletronico"),
                                       QStringLiteral("Observação Pagamento Eletrônico"));
    edmObservacaoPagEletronico =
        new ui::TDBMemo(tabObservacaoPagEletronico->ClientWidget(), QStringLiteral("edmObservacaoPagEletronico"));
    edmObservacaoPagEletronico->SetAlign(ui::alClient);
    edmObservacaoPagEletronico->SetDataField(QStringLiteral("OBSERVACAO_PAGFOR"));
    edmObservacaoPagEletronico->SetMaxLength(40);
}

void TF_Titulo_Pagar_Detalhe::CriaOutrasAbas() {
    TabSheet2 = tpAba(PageControl1, QStringLiteral("TabSheet2"), QStringLiteral("Distribuição Financeira"));
    b_adiciona = tpBotao(TabSheet2->ClientWidget(), QStringLiteral("b_adiciona"), QStringLiteral("Adiciona"), 8, 4, 80);
    b_modifica = tpBotao(TabSheet2->ClientWidget(), QStringLiteral("b_modifica"), QStringLiteral("Modifica"), 92, 4, 80);
    b_exclui = tpBotao(TabSheet2->ClientWidget(), QStringLiteral("b_exclui"), QStringLiteral("Exclui"), 176, 4, 80);
    DBGrid2 = new ui::TDBGrid(TabSheet2->ClientWidget(), QStringLiteral("DBGrid2"));
    DBGrid2->SetBounds(8, 30, 740, 300);
    DBGrid2->SetReadOnly(true);
    DBGrid2->SetDataSource(&DS_Custo_Titulo_Pagar);
    tbFavorecido = tpAba(PageControl1, QStringLiteral("tbFavorecido"), QStringLiteral("Favorecido"));
    TabSheet4 = tpAba(PageControl1, QStringLiteral("TabSheet4"), QStringLiteral("Modalidade Pagamento"));
    SpeedButton3 = tpBotao(TabSheet4->ClientWidget(), QStringLiteral("SpeedButton3"), QStringLiteral("Adiciona"), 8, 4, 80);
    SpeedButton2 = tpBotao(TabSheet4->ClientWidget(), QStringLiteral("SpeedButton2"), QStringLiteral("Modifica"), 92, 4, 80);
    TabSheet3 = tpAba(PageControl1, QStringLiteral("TabSheet3"), QStringLiteral("Histórico Pagamento"));
    DBGrid1 = new ui::TDBGrid(TabSheet3->ClientWidget(), QStringLiteral("DBGrid1"));
    DBGrid1->SetBounds(8, 8, 740, 320);
    DBGrid1->SetReadOnly(true);
    DBGrid1->SetDataSource(&DS_Baixa);
    TabSheet5 = tpAba(PageControl1, QStringLiteral("TabSheet5"), QStringLiteral("Ocorrências"));
    b_add_ocorrencia = tpBotao(TabSheet5->ClientWidget(), QStringLiteral("b_add_ocorrencia"), QStringLiteral("Adiciona"), 8, 4, 80);
    b_del_ocorrencia = tpBotao(TabSheet5->ClientWidget(), QStringLiteral("b_del_ocorrencia"), QStringLiteral("Exclui"), 92, 4, 80);
    tabAnexos = tpAba(PageControl1, QStringLiteral("tabAnexos"), QStringLiteral("Anexos"));
    TabSheet6 = tpAba(PageControl1, QStringLiteral("TabSheet6"), QStringLiteral("Nota Entrada"));
    TabSheet7 = tpAba(PageControl1, QStringLiteral("TabSheet7"), QStringLiteral("Histórico Cancelamento PagFor"));
    TabSheet7->SetTabVisible(false);
    tbs_Conversao = tpAba(PageControl1, QStringLiteral("tbs_Conversao"), QStringLiteral("Conversão"));
    tbs_Conversao->SetTabVisible(false);
    tabTitulosAdiantamento = tpAba(PageControl1, QStringLiteral("tabTitulosAdiantamento"), QStringLiteral("Títulos de Adiantamento"));
    tabTitulosAdiantamento->SetTabVisible(false);
    tbHistoricoCancelamentoBaixa =
        tpAba(PageControl1, QStringLiteral("tbHistoricoCancelamentoBaixa"), QStringLiteral("Hist. Cancelamento Baixa"));

    b_parcela = forms::CriaBotaoBarra(ToolBar1, QStringLiteral("b_parcela"), QStringLiteral("G&erar Parcelas"),
                                      QStringLiteral("Gera as parcelas do Título"), forms::Glifo::Novo, 3);
}

void TF_Titulo_Pagar_Detalhe::LigaEventos() {
    for (ui::TDBEdit* e : {DBEdit13, DBEdit20, DBEdit15, DBEdit1, DBEdit2, DBEdit18, dbdtDocumento, DBEdit7, AdrockDBCalcEdit4,
                           DBEdit16, DBEdit8, dbMultaPerc, DBEdit9, dbMoraPerc, DBEdit12, DBEdit14, dbEdtTaxaBoleto, DBEdit11,
                           DBEdit4, DBEdit10})
        e->SetDataSource(&DS_TituloPagar);
    for (ui::TDBDateEdit* e : {DBDateEdit1, DBDateEdit2, DBDateEdit3, DBDateEdit4}) e->SetDataSource(&DS_TituloPagar);
    RG_Origem->SetDataSource(&DS_TituloPagar);
    DBComboBox1->SetDataSource(&DS_TituloPagar);
    edmObservacao->SetDataSource(&DS_TituloPagar);
    edmObservacaoPagEletronico->SetDataSource(&DS_TituloPagar);

    RG_Origem->OnEnter = [this](ui::TObject* s) { RG_OrigemEnter(s); };
    RG_Origem->OnClick = [this](ui::TObject* s) { RG_OrigemClick(s); };
    // The group's value changes with the row as well as with a click.
    DS_TituloPagar.OnDataChange = [this](db::Field* campo) {
        if (campo == nullptr || campo->FieldName().compare(QLatin1String("ORIGEM"), Qt::CaseInsensitive) == 0)
            RG_OrigemChange(RG_Origem);
    };
    RG_Origem->OnExit = [this](ui::TObject* s) { RG_OrigemExit(s); };
    DBEdit7->OnExit = [this](ui::TObject* s) { DBEdit7Exit(s); };
    dbMultaPerc->OnExit = [this](ui::TObject* s) { dbMultaPercExit(s); };
    dbMoraPerc->OnExit = [this](ui::TObject* s) { dbMoraPercExit(s); };
    DBEdit12->OnExit = [this](ui::TObject* s) { DBEdit12Exit(s); };
    DBEdit9->OnExit = [this](ui::TObject* s) { DBEdit9Exit(s); };
    DBEdit8->OnExit = [this](ui::TObject* s) { DBEdit8Exit(s); };
    DBDateEdit4->OnExit = [this](ui::TObject* s) { DBEdit8Exit(s); };
    DBEdit16->OnExit = [this](ui::TObject* s) { DBEdit16Exit(s); };
    AdrockDBCalcEdit4->OnExit = [this](ui::TObject* s) { AdrockDBCalcEdit4Exit(s); };
    DBComboBox1->OnExit = [this](ui::TObject* s) { DBComboBox1Exit(s); };
    dbEdtTaxaBoleto->OnExit = [this](ui::TObject* s) { dbEdtTaxaBoletoExit(s); };
    DBDateEdit2->OnExit = [this](ui::TObject* s) { DBDateEdit2Exit(s); };
    DBDateEdit3->OnExit = [this](ui::TObject* s) { DBDateEdit3Exit(s); };
    DBEdit1->OnExit = [this](ui::TObject* s) { DBEdit1Exit(s); };
    DBEdit20->OnExit = [this](ui::TObject* s) { DBEdit20Exit(s); };
    DBEdit13->OnExit = [this](ui::TObject* s) { DBEdit13Exit(s); };
    DBEdit15->OnExit = [this](ui::TObject* s) { DBEdit15Exit(s); };
    DBEdit2->OnExit = [this](ui::TObject* s) { DBEdit2Exit(s); };
    DBEdit10->OnExit = [this](ui::TObject* s) { DBEdit10Exit(s); };
    DBEdit18->OnExit = [this](ui::TObject* s) { DBEdit18Exit(s); };
    b_Empresa->OnClick = [this](ui::TObject* s) { b_EmpresaClick(s); };
    B_Local->OnClick = [this](ui::TObject* s) { B_LocalClick(s); };
    B_Especie->OnClick = [this](ui::TObject* s) { B_EspecieClick(s); };
    b_Fornecedor->OnClick = [this](ui::TObject* s) { b_FornecedorClick(s); };
    b_indice->OnClick = [this](ui::TObject* s) { b_indiceClick(s); };
    b_Banco->OnClick = [this](ui::TObject* s) { b_BancoClick(s); };
    B_Contrato->OnClick = [this](ui::TObject* s) { B_ContratoClick(s); };
    b_Matricula->OnClick = [this](ui::TObject* s) { b_MatriculaClick(s); };
    // F3 presses the field's search button; the document and the favoured party only
    // when their button is enabled.
    auto f3 = [this](ui::TControl* edit, ui::TSpeedButton* botao, bool soHabilitado) {
        edit->OnKeyDown = [botao, soHabilitado](ui::TObject*, int& Key, ui::TShiftState) {
            if (Key != 114) return;
            if (soHabilitado && !botao->Enabled()) return;
            if (botao->OnClick) botao->OnClick(botao);
        };
    };
    f3(DBEdit20, b_Empresa, false);
    f3(DBEdit13, B_Local, false);
    f3(DBEdit15, B_Especie, false);
    f3(DBEdit2, b_Fornecedor, false);
    f3(DBEdit4, b_indice, false);
    f3(DBEdit10, b_Banco, false);
    f3(DBEdit18, B_Contrato, false);
    f3(dbdtDocumento, b_Matricula, true);
    PageControl1->OnChange = [this](ui::TObject* s) { PageControl1Change(s); };
}

// ---- Opening, enabling and closing ---------------------------------------------

bool TF_Titulo_Pagar_Detalhe::Editando() const { return MainTable != nullptr && forms::EmEdicao(*MainTable); }

void TF_Titulo_Pagar_Detalhe::Colore(ui::TControl* controle) {
    controle->SetColor(controle->Enabled() ? ui::clWindow : ui::clBtnFace);
}

int TF_Titulo_Pagar_Detalhe::IndiceOrigem(const QString& origem) const {
    return static_cast<int>(RG_Origem->Values().indexOf(origem));
}

void TF_Titulo_Pagar_Detalhe::AbaNotaEntradaPorOrigem(const QString& origem) {
    TabSheet6->SetTabVisible(origem == QLatin1String("M") || origem == QLatin1String("T") || origem == QLatin1String("A"));
}

void TF_Titulo_Pagar_Detalhe::FormCreate(ui::TObject* Sender) {
    TF_DetailGrid2::FormCreate(Sender);
    const QStringList origens = tpOrigens(BuscaConfiguracao(QStringLiteral("UTILIZA_ACADEMICO")).toInt() == 1);
    QStringList itens;
    for (const QString& o : origens) itens << tpCaptionOrigem(o);
    RG_Origem->SetItems(itens);
    RG_Origem->SetValues(origens);
    // Advance titles come in with their origin from their caller; nobody picks it here.
    RG_Origem->SetItemEnabled(2, false);
    CriaOcorrencias();
    CriaAnexos();
}

void TF_Titulo_Pagar_Detalhe::FormShow(ui::TObject* Sender) {
    // A caller of the opening protocol fixes the origin before showing; the enabling
    // rules below must not hand it back.
    const bool origemTravada = RG_Origem->ReadOnly();
    db::Query& t = Titulo();
    const QVariant chave = t.FieldByName(QStringLiteral("SEQUENCIAL_TITULO_PAGAR")).Value();
    const QString origem = t.FieldByName(QStringLiteral("ORIGEM")).AsString();
    pgcObservacao->SetActivePage(tabObservacao);
    if (origem == QLatin1String("A")) {
        Q_Total.Close();
        Q_Total.ParamByName(QStringLiteral("CHAVE")).SetValue(chave);
        Q_Total.Open();
        TabSheet6->SetCaption(QStringLiteral("Compensação"));
    } else {
        TabSheet6->SetCaption(QStringLiteral("Nota Entrada"));
    }
    sql_baixa = Q_Baixa.SQLText();
    const bool metodoC = BuscaConfiguracao(QStringLiteral("CALCULO_FATURAMENTO")).toString() == QLatin1String("METODO_C");
    if (metodoC) Label6->SetCaption(QStringLiteral("Movimento"));

    FirstTabField = RG_Origem->Enabled() ? static_cast<ui::TControl*>(RG_Origem)
                    : DBEdit13->Enabled() ? static_cast<ui::TControl*>(DBEdit13)
                    : DBEdit20->Enabled() ? static_cast<ui::TControl*>(DBEdit20)
                                          : static_cast<ui::TControl*>(DBEdit15);
    TF_DetailGrid2::FormShow(Sender);

    plano_contas_unificado = BuscaConfiguracao(QStringLiteral("PLANO_CONTAS_UNIFICADO")).toInt();
    PageControl1->SetActivePage(TabSheet1);
    const QString formato = t.FieldByName(QStringLiteral("VALOR")).DisplayFormat;
    for (const char* campo : {"MULTA", "MORA_DIARIA", "DESPESAS", "ABATIMENTO", "VALOR_PAGO", "VALOR_LIQUIDO", "DESCONTO",
                              "DESCONTO_DIARIO"})
        t.FieldByName(QString::fromLatin1(campo)).DisplayFormat = formato;

    Q_Baixa.Close();
    Q_Baixa.SQL = sql_baixa.split(QLatin1Char('\n'));
    Q_Baixa.ParamByName(QStringLiteral("SEQUENCIAL")).SetValue(chave);
    Q_Baixa.ParamByName(QStringLiteral("HOJE")).SetAsDate(DataHoraServidor().date());
    Q_Baixa.Open();
    Q_Custo_Titulo_Pagar.Close();
    Q_Custo_Titulo_Pagar.ParamByName(QStringLiteral("SEQUENCIAL_TITULO_PAGAR")).SetValue(chave);
    Q_Custo_Titulo_Pagar.Open();
    Q_NotaEntrada.Close();
    Q_NotaEntrada.ParamByName(QStringLiteral("CHAVE")).SetValue(chave);
    Q_NotaEntrada.Open();

    if (Editando() && t.FieldByName(QStringLiteral("ORIGEM")).IsNull()) t.FieldByName(QStringLiteral("ORIGEM")).SetAsString(QStringLiteral("M"));
    if (BuscaCampo(QStringLiteral("ORBEX_FIN.TITULO_PAGAR"), QStringLiteral("PEDIDO_CHEQUE"), QStringLiteral("SEQUENCIAL_TITULO_PAGAR"), {},
                   chave)
            .toInt() == 1)
        ui::MessageDlg(QStringLiteral("ATENÇÃO: Já foi efetuado um pedido de cheque para este título !"),
                       ui::MsgDlgType::Information, ui::mbOK);

    const bool replicacao = BuscaConfiguracao(QStringLiteral("UTILIZA_REPLICACAO_DADOS")).toInt() == 1;
    const QString situacao = t.FieldByName(QStringLiteral("SITUACAO_APROVACAO")).AsString();
    const bool aprovadoOuVistado = situacao == QLatin1String("A") || situacao == QLatin1String("V");
    if (t.State() == db::DataSetState::Insert) {
        for (ui::TControl* c : std::initializer_list<ui::TControl*>{RG_Origem, DBEdit20, b_Empresa, DBEdit15, B_Especie, DBEdit1,
                                                                    DBDateEdit2, DBDateEdit3, DBEdit4, b_indice, DBEdit7, DBEdit2,
                                                                    b_Fornecedor})
            c->SetEnabled(true);
        AbaNotaEntradaPorOrigem(origem);
    } else if (BuscaConfiguracao(QStringLiteral("APROVACAO_PAGAMENTO")).toInt() == 1) {
        if (!aprovadoOuVistado) {
            for (ui::TControl* c : std::initializer_list<ui::TControl*>{RG_Origem, DBEdit15, B_Especie, DBEdit1, DBDateEdit2,
                                                                        DBDateEdit3, DBEdit4, b_indice, DBEdit7, DBEdit2, b_Fornecedor,
                                                                        AdrockDBCalcEdit4, DBComboBox1, DBDateEdit4})
                c->SetEnabled(true);
            DBComboBox1->SetColor(ui::clWindow);
            AbaNotaEntradaPorOrigem(origem);
        } else if (origem != QLatin1String("P")) {
            for (ui::TControl* c : std::initializer_list<ui::TControl*>{DBEdit13, B_Local, RG_Origem, DBEdit15, B_Especie, DBDateEdit1,
                                                                        DBDateEdit2, DBDateEdit3, DBEdit4, b_indice, DBEdit7, DBEdit2,
                                                                        b_Fornecedor, AdrockDBCalcEdit4, DBComboBox1, DBDateEdit4})
                c->SetEnabled(false);
            DBComboBox1->SetColor(ui::clMenu);
            DBEdit1->SetEnabled(true);
            TabSheet6->SetTabVisible(true);
            edmObservacao->SetReadOnly(false);
            edmObservacaoPagEletronico->SetReadOnly(false);
        } else {
            for (ui::TControl* c : std::initializer_list<ui::TControl*>{RG_Origem, DBEdit15, B_Especie, DBEdit1, DBDateEdit2,
                                                                        DBDateEdit3, DBEdit4, b_indice, DBEdit7})
                c->SetEnabled(true);
            TabSheet6->SetTabVisible(false);
        }
        DBEdit20->SetEnabled(!replicacao);
        DBEdit20->SetReadOnly(replicacao);
        b_Empresa->SetEnabled(!replicacao);
        if (aprovadoOuVistado) {
            db::Query funcionario(db::Data_Base());
            funcionario.SQL = {QStringLiteral(
                "SELECT /*PRG #4044*/ NVL(ALTERAR_DISTRIBUICAO, 0) ALTERAR FROM ORBEX_RH.FUNCIONARIO WHERE USERNAME = :USUARIO")};
            funcionario.ParamByName(QStringLiteral("USUARIO")).SetAsString(UsuarioBanco().trimmed());
            funcionario.Open();
            if (!funcionario.IsEmpty()) {
                altera_distribuicao = funcionario.FieldByName(QStringLiteral("ALTERAR")).AsInteger() != 0;
                for (ui::TControl* c : std::initializer_list<ui::TControl*>{b_adiciona, b_modifica, b_exclui})
                    c->SetEnabled(altera_distribuicao);
            }
        }
    }
    if (!t.FieldByName(QStringLiteral("DATA_INTEGRACAO")).IsNull() && t.FieldByName(QStringLiteral("NUMERO_RECNO_DATAFLEX")).AsFloat() != 0)
        RG_Origem->SetEnabled(true);
    gerou_parcela = 0;
    AtivaDesativaControle();
    if (F_Titulo_Pagar != nullptr && F_Titulo_Pagar->utiliza_devolucao == 1) {
        if (!Editando()) t.Edit();
        t.FieldByName(QStringLiteral("CODIGO_EMPRESA")).SetAsFloat(F_Titulo_Pagar->v_EmpresaDevolucao);
        t.FieldByName(QStringLiteral("CODIGO_FORNECEDOR")).SetAsFloat(F_Titulo_Pagar->v_ClienteDevolucao);
        t.FieldByName(QStringLiteral("RAZAO_SOCIAL_FORNECEDOR"))
            .SetValue(BuscaCampo(QStringLiteral("ORBEX_MAT.FORNECEDOR"), QStringLiteral("RAZAO_SOCIAL"), QStringLiteral("CODIGO_FORNECEDOR"), {},
                                 F_Titulo_Pagar->v_ClienteDevolucao));
        t.FieldByName(QStringLiteral("VALOR")).SetAsFloat(F_Titulo_Pagar->v_ValorDevolucao);
        t.FieldByName(QStringLiteral("DATA_EMISSAO")).SetAsDateTime(DataHoraServidor());
        B_Novo->SetEnabled(false);
        Novo1->SetEnabled(false);
    }
    if (DBEdit4->Enabled()) {
        const bool semBaixas = Q_Baixa.IsEmpty();
        DBEdit4->SetEnabled(semBaixas);
        b_indice->SetEnabled(semBaixas);
        Colore(DBEdit4);
    }
    if (t.State() == db::DataSetState::Insert) {
        DBEdit20->SetEnabled(true);
        DBEdit20->SetReadOnly(false);
        b_Empresa->SetEnabled(true);
    }
    SugereLocalCobranca();

    const QString origemAtual = t.FieldByName(QStringLiteral("ORIGEM")).AsString();
    if (origemAtual != QLatin1String("O")) {
        RG_Origem->SetItemEnabled(IndiceOrigem(QStringLiteral("O")), false);
    } else {
        RG_Origem->SetEnabled(false);
    }
    if (Editando()) RG_Origem->SetItemEnabled(IndiceOrigem(QStringLiteral("L")), false);

    // Payroll titles come from the payroll: only the electronic-payment note stays open.
    if (origemAtual == QLatin1String("L")) {
        for (ui::TControl* c : std::initializer_list<ui::TControl*>{
                 DBEdit1, DBEdit2, DBEdit13, DBEdit15, DBEdit18, DBEdit20, DBEdit4, DBEdit7, dbMultaPerc, dbMoraPerc, DBEdit12,
                 DBEdit8, DBEdit9, DBEdit14, DBEdit11, DBEdit16, DBEdit10, dbEdtTaxaBoleto, dbdtDocumento, B_Local, b_Empresa,
                 B_Especie, b_Fornecedor, B_Contrato, b_Matricula, b_indice, b_Banco, DBDateEdit1, DBDateEdit2, DBDateEdit3,
                 DBDateEdit4, edmObservacao, DBComboBox1, AdrockDBCalcEdit4, RG_Origem})
            c->SetEnabled(false);
        edmObservacaoPagEletronico->SetEnabled(true);
        edmObservacaoPagEletronico->SetReadOnly(false);
    }
    RG_Origem->SetItemEnabled(IndiceOrigem(QStringLiteral("A")), false);
    if (origemAtual == QLatin1String("A")) {
        for (ui::TControl* c : std::initializer_list<ui::TControl*>{RG_Origem, DBEdit2, b_Fornecedor, b_parcela}) c->SetEnabled(false);
    }
    desabilita_origem_avulso();
    if (F_Titulo_Pagar != nullptr && F_Titulo_Pagar->Visible() && t.State() == db::DataSetState::Edit) {
        for (ui::TControl* c : std::initializer_list<ui::TControl*>{DBEdit20, b_Empresa, DBEdit15, B_Especie, DBEdit1, DBEdit2,
                                                                    b_Fornecedor, DBDateEdit2, DBDateEdit3, DBEdit4, b_indice, DBEdit7,
                                                                    DBEdit11, RG_Origem, AdrockDBCalcEdit4, DBDateEdit4})
            c->SetEnabled(false);
    }
    if (v_nota_entrada_fechado || !t.FieldByName(QStringLiteral("SEQUENCIAL_TRIBUTACAO_ENTRADA")).IsNull()) {
        HabilitaControles(Panel1->Widget(), false);
        HabilitaControles(PageControl1->Widget(), false);
        b_modifica->SetEnabled(true);
        SpeedButton2->SetEnabled(true);
        for (ui::TControl* c : std::initializer_list<ui::TControl*>{b_adiciona, b_parcela, SpeedButton3, b_exclui}) c->SetEnabled(false);
        if (v_nota_entrada_fechado) {
            AdrockDBCalcEdit4->SetEnabled(false);
            DBComboBox1->SetEnabled(false);
        } else {
            for (ui::TControl* c : std::initializer_list<ui::TControl*>{edmObservacao, edmObservacaoPagEletronico, SpeedButton3,
                                                                        b_add_ocorrencia, b_del_ocorrencia})
                c->SetEnabled(true);
            TabSheet5->SetTabVisible(true);
        }
    }
    habilita_origem_previsao();
    if (origemAtual == QLatin1String("T")) {
        B_Novo->SetVisible(false);
        B_Novo->SetEnabled(false);
        Novo1->SetVisible(false);
        Novo1->SetEnabled(false);
        Novo1->SetShortCut({});
    }
    if (origemAtual == QLatin1String("M")) {
        for (ui::TControl* c : std::initializer_list<ui::TControl*>{DBEdit20, b_Empresa, DBEdit2, b_Fornecedor}) c->SetEnabled(false);
    }
    for (ui::TControl* c : std::initializer_list<ui::TControl*>{DBEdit20, DBEdit15, DBEdit1, DBDateEdit1, DBDateEdit2, DBDateEdit3,
                                                                DBEdit7, DBEdit2, DBEdit4})
        Colore(c);
    const bool emissao = F_Titulo_Pagar != nullptr && F_Titulo_Pagar->habilitarDataEmissao(t);
    DBDateEdit1->SetEnabled(emissao);
    Colore(DBDateEdit1);
    if (origemTravada) RG_Origem->SetReadOnly(true);
}

void TF_Titulo_Pagar_Detalhe::AtivaDesativaControle() {
    const bool replicacao = BuscaConfiguracao(QStringLiteral("UTILIZA_REPLICACAO_DADOS")).toInt() == 1;
    auto empresa = [this, replicacao] {
        DBEdit20->SetEnabled(!replicacao);
        DBEdit20->SetReadOnly(replicacao);
        b_Empresa->SetEnabled(!replicacao);
    };
    if (AtivaOuDesativa) {
        empresa();
        for (ui::TControl* c : std::initializer_list<ui::TControl*>{
                 DBEdit13, B_Local, b_parcela, b_adiciona, b_modifica, b_exclui, DBEdit4, dbMultaPerc, dbMoraPerc, DBEdit12, DBEdit8,
                 DBEdit9, DBEdit16, DBEdit10, DBEdit11, DBEdit14, b_indice, b_Banco, b_add_ocorrencia, b_del_ocorrencia, DBEdit1,
                 b_Matricula, dbEdtTaxaBoleto})
            c->SetEnabled(true);
        for (ui::TMenuItem* m : {Adiciona1, Modifica1, Exclui1}) m->SetEnabled(true);
        edmObservacao->SetReadOnly(false);
        edmObservacaoPagEletronico->SetReadOnly(false);
        RG_Origem->SetReadOnly(false);
        B_Novo->SetVisible(true);
        Novo1->SetEnabled(true);
        return;
    }
    DBEdit13->SetEnabled(false);
    B_Local->SetEnabled(false);
    RG_Origem->SetReadOnly(true);
    if (!altera_distribuicao) {
        for (ui::TControl* c : std::initializer_list<ui::TControl*>{b_adiciona, b_modifica, b_exclui}) c->SetEnabled(false);
    }
    for (ui::TMenuItem* m : {Novo1, Adiciona1, Modifica1, Exclui1}) m->SetEnabled(false);
    for (ui::TControl* c : std::initializer_list<ui::TControl*>{B_Novo, DBEdit4, dbMultaPerc, dbMoraPerc, DBEdit12, DBEdit8, DBEdit9,
                                                                DBEdit16, DBEdit10, DBEdit11, DBEdit14, b_indice, b_Banco,
                                                                dbEdtTaxaBoleto})
        c->SetEnabled(false);
    const bool alteraAprovado = F_Titulo_Pagar != nullptr && F_Titulo_Pagar->Q_BloqueiaAlteracaoTitulo.Active() &&
                                !F_Titulo_Pagar->Q_BloqueiaAlteracaoTitulo.IsEmpty() &&
                                F_Titulo_Pagar->Q_BloqueiaAlteracaoTitulo.FieldByName(QStringLiteral("ALTERA_TITULO_PAGAR")).AsInteger() != 0;
    empresa();
    const std::initializer_list<ui::TControl*> cabecalho{DBEdit15, DBEdit2, B_Especie, b_Fornecedor, DBDateEdit2, DBDateEdit3, DBEdit7,
                                                         AdrockDBCalcEdit4, DBComboBox1, DBDateEdit4, DBEdit1, b_Matricula};
    for (ui::TControl* c : cabecalho) c->SetEnabled(alteraAprovado);
    DBComboBox1->SetColor(alteraAprovado ? ui::clWindow : ui::clMenu);
    if (!alteraAprovado) DBDateEdit1->SetEnabled(false);
    edmObservacao->SetReadOnly(!alteraAprovado);
    edmObservacaoPagEletronico->SetReadOnly(true);
}

void TF_Titulo_Pagar_Detalhe::PageControl1Change(ui::TObject*) {
    desabilita_origem_avulso();
}

void TF_Titulo_Pagar_Detalhe::B_GravaClick(ui::TObject*) {
    db::Query& t = Titulo();
    if (t.FieldByName(QStringLiteral("NUMERO_TITULO")).AsString().isEmpty()) {
        ui::MessageDlg(QStringLiteral("Numero do Titulo Precisa Ser Preenchido !"), ui::MsgDlgType::Error, ui::mbOK);
        db::Abort();
    }
    if (t.FieldByName(QStringLiteral("CODIGO_ESPECIE")).AsString().isEmpty()) {
        ui::MessageDlg(QStringLiteral("Espécie de Título não permitida para o usuário! Por favor, verifique!"), ui::MsgDlgType::Error,
                       ui::mbOK);
        db::Abort();
    }
    if (!Editando()) t.Edit();
    if (F_Titulo_Pagar != nullptr && F_Titulo_Pagar->utiliza_devolucao == 1) {
        Gravar(t);
        Close();
        return;
    }
    TF_DetailGrid2::B_GravaClick(nullptr);
}

void TF_Titulo_Pagar_Detalhe::B_NovoClick(ui::TObject* Sender) {
    db::Query& t = Titulo();
    if (!Editando()) t.Edit();
    TF_DetailGrid2::B_NovoClick(Sender);
    b_parcela->SetEnabled(true);
    if (B_Novo->Enabled() && RG_Origem->CanFocus()) RG_Origem->SetFocus();
    DBEdit20->SetEnabled(true);
    DBEdit20->SetReadOnly(false);
    DBEdit20->SetColor(ui::clWindow);
    for (ui::TControl* c : std::initializer_list<ui::TControl*>{b_Empresa, AdrockDBCalcEdit4, DBDateEdit4}) c->SetEnabled(true);
    edmObservacao->SetReadOnly(false);
    edmObservacaoPagEletronico->SetReadOnly(false);
}

void TF_Titulo_Pagar_Detalhe::Gravar(db::Query& dataSet) {
    try {
        if (forms::EmEdicao(dataSet)) dataSet.Post();
        dataSet.ApplyUpdates();
        dataSet.CommitUpdates();
        // Occurrences removed in the goods-return variant reach the database here.
        if (Q_HistoricoOcorrencia.Active() && Q_HistoricoOcorrencia.UpdatesPending()) {
            Q_HistoricoOcorrencia.ApplyUpdates();
            Q_HistoricoOcorrencia.CommitUpdates();
        }
        dataSet.Edit();
    } catch (...) {
        if (!forms::EmEdicao(dataSet)) dataSet.Edit();
        throw;
    }
}

void TF_Titulo_Pagar_Detalhe::RecarregaTitulo() {
    db::Query& t = Titulo();
    const QVariant chave = t.FieldByName(QStringLiteral("SEQUENCIAL_TITULO_PAGAR")).Value();
    forms::ExecutaEDepois(
        [&] {
            db::Query gravado(db::Data_Base());
            gravado.SQL = {
                QStringLiteral("SELECT /*PRG #4044*/ T.*, E.CODIGO_ESPECIE,"),
                QStringLiteral("       ORBEX_FIN.PKG_TITULO_PAGAR__VALOR_ATUALIZADO(T.SEQUENCIAL_TITULO_PAGAR, :HOJE) VALOR_LIQUIDO,"),
                QStringLiteral("       ORBEX_FIN.PKG_TITULO_PAGAR__VALOR_ATUALIZADO(T.SEQUENCIAL_TITULO_PAGAR, :HOJE) VALOR_ATUALIZADO"),
                QStringLiteral("  FROM ORBEX_FIN.TITULO_PAGAR T"),
                QStringLiteral("  LEFT JOIN ORBEX_FIN.ESPECIE_TITULO E ON E.SEQUENCIAL_ESPECIE_TITULO = T.SEQUENCIAL_ESPECIE_TITULO"),
                QStringLiteral(" WHERE T.SEQUENCIAL_TITULO_PAGAR = :CHAVE"),
            };
            gravado.ParamByName(QStringLiteral("HOJE")).SetAsDate(DataHoraServidor().date());
            gravado.ParamByName(QStringLiteral("CHAVE")).SetValue(chave);
            gravado.Open();
            if (gravado.IsEmpty()) return;
            // The row is taken as the database now holds it: nothing of it is sent back.
            // The list's checks before post are not run on a copy of the stored row.
            const auto antes = t.BeforePost;
            const auto depois = t.AfterPost;
            t.BeforePost = nullptr;
            t.AfterPost = nullptr;
            forms::ExecutaEDepois(
                [&] {
                    if (!Editando()) t.Edit();
                    for (int i = 0; i < gravado.FieldCount(); ++i) {
                        db::Field& origemCampo = gravado.Fields(i);
                        if (db::Field* destino = t.FindField(origemCampo.FieldName())) destino->SetValue(origemCampo.Value());
                    }
                    t.Post();
                    t.AcceptCurrentRow();
                },
                [&] {
                    t.BeforePost = antes;
                    t.AfterPost = depois;
                });
        },
        [&] {
            Q_Custo_Titulo_Pagar.Close();
            Q_Custo_Titulo_Pagar.ParamByName(QStringLiteral("SEQUENCIAL_TITULO_PAGAR")).SetValue(chave);
            Q_Custo_Titulo_Pagar.Open();
            for (ui::TControl* c : std::initializer_list<ui::TControl*>{RG_Origem, DBEdit20, b_Empresa, DBEdit15, B_Especie, DBEdit1,
                                                                        DBDateEdit2, DBDateEdit3, DBEdit4, b_indice, DBEdit7, DBEdit2,
                                                                        b_Fornecedor})
                c->SetEnabled(false);
            AbaNotaEntradaPorOrigem(t.FieldByName(QStringLiteral("ORIGEM")).AsString());
        });
}

void TF_Titulo_Pagar_Detalhe::FormClose(ui::TObject* Sender, ui::TCloseAction& Action) {
    db::Query* t = MainTable;
    if (t != nullptr && F_Titulo_Pagar != nullptr && F_Titulo_Pagar->utiliza_devolucao == 1) {
        if ((t->UpdatesPending() || RegistroAlterado(t)) &&
            ui::MessageDlg(QStringLiteral("Dados alterados. Deseja gravar o registro?"), ui::MsgDlgType::Confirmation, ui::mbYesNo) ==
                ui::mrYes) {
            if (forms::EmEdicao(*t)) t->Post();
            t->ApplyUpdates();
        }
    } else {
        TF_DetailGrid2::FormClose(Sender, Action);
        if (Action == ui::caNone) return;
    }
    if (AtivaOuDesativa && t != nullptr && t->Active() && !t->IsEmpty()) {
        db::Query prazo(db::Data_Base());
        prazo.SQL = {
            QStringLiteral("SELECT /*PRG #4044*/ NVL(P.DIAS_MINIMO_VENCIMENTO, 0) MINIMO,"),
            QStringLiteral("       TRUNC(CAST(:DATA_VENCIMENTO AS TIMESTAMP))::date - TRUNC(CAST(:DATA_EMISSAO AS TIMESTAMP))::date PRAZO"),
            QStringLiteral("  FROM ORBEX_FIN.PARAMETROS P WHERE P.CODIGO_EMPRESA = :CODIGO_EMPRESA"),
        };
        prazo.ParamByName(QStringLiteral("DATA_VENCIMENTO")).SetValue(t->FieldByName(QStringLiteral("DATA_VENCIMENTO")).Value());
        prazo.ParamByName(QStringLiteral("DATA_EMISSAO")).SetValue(t->FieldByName(QStringLiteral("DATA_EMISSAO")).Value());
        prazo.ParamByName(QStringLiteral("CODIGO_EMPRESA")).SetValue(t->FieldByName(QStringLiteral("CODIGO_EMPRESA_LOCAL")).Value());
        prazo.Open();
        qint64 minimo = prazo.IsEmpty() ? 0 : prazo.FieldByName(QStringLiteral("MINIMO")).AsInteger();
        const qint64 dias = prazo.IsEmpty() ? 0 : prazo.FieldByName(QStringLiteral("PRAZO")).AsInteger();
        const bool pendente = t->UpdatesPending() || RegistroAlterado(t);
        if (pendente && Q_Custo_Titulo_Pagar.Active() && !Q_Custo_Titulo_Pagar.IsEmpty()) {
            db::Query empenho(db::Data_Base());
            empenho.SQL = {
                QStringLiteral("SELECT /*PRG #4044*/ MIN(PE.DIAS_MINIMO_VENCIMENTO) MINIMO FROM ORBEX_FIN.PARAMETROS_EMPENHO PE"),
                QStringLiteral("  JOIN ORBEX_FIN.CUSTO_TITULO_PAGAR C ON C.CODIGO_EMPENHO = PE.CODIGO_EMPENHO"),
                QStringLiteral(" WHERE C.SEQUENCIAL_TITULO_PAGAR = :CHAVE"),
            };
            empenho.ParamByName(QStringLiteral("CHAVE")).SetValue(t->FieldByName(QStringLiteral("SEQUENCIAL_TITULO_PAGAR")).Value());
            empenho.Open();
            if (!empenho.FieldByName(QStringLiteral("MINIMO")).IsNull()) minimo = empenho.FieldByName(QStringLiteral("MINIMO")).AsInteger();
        }
        Q_Conversao.Close();
        Q_Conversao.ParamByName(QStringLiteral("CHAVE")).SetValue(t->FieldByName(QStringLiteral("SEQUENCIAL_TITULO_PAGAR")).Value());
        Q_Conversao.Open();
        if (minimo > 0 && dias < minimo && Q_Conversao.IsEmpty() && pendente && !t->Modified()) {
            ui::MessageDlg(QStringLiteral("O prazo de vencimento deve ser maior que ") + QString::number(minimo) + QStringLiteral(" dias!"),
                           ui::MsgDlgType::Information, ui::mbOK);
            PageControl1->SetActivePage(TabSheet1);
            if (DBDateEdit2->CanFocus()) DBDateEdit2->SetFocus();
            Action = ui::caNone;
            return;
        }
    }
    for (ui::TControl* c : std::initializer_list<ui::TControl*>{
             DBEdit1, DBEdit2, DBEdit13, DBEdit15, DBEdit18, DBEdit20, DBEdit4, DBEdit7, dbMultaPerc, dbMoraPerc, DBEdit12, DBEdit8,
             DBEdit9, DBEdit14, DBEdit11, DBEdit16, DBEdit10, dbEdtTaxaBoleto, dbdtDocumento, B_Local, b_Empresa, B_Especie,
             b_Fornecedor, B_Contrato, b_Matricula, b_indice, b_Banco, DBDateEdit2, DBDateEdit3, DBDateEdit4, edmObservacao,
             edmObservacaoPagEletronico, DBComboBox1, AdrockDBCalcEdit4, RG_Origem})
        c->SetEnabled(true);
    if (t != nullptr && forms::EmEdicao(*t)) t->Cancel();
}

// ---- Origin ------------------------------------------------------------------------

void TF_Titulo_Pagar_Detalhe::RG_OrigemEnter(ui::TObject*) { oldOrigem = RG_Origem->ItemIndex(); }

void TF_Titulo_Pagar_Detalhe::RG_OrigemClick(ui::TObject*) {
    const int indice = RG_Origem->ItemIndex();
    db::Query& t = Titulo();
    if (indice == 0) {
        TabSheet6->SetTabVisible(true);
        DBEdit20->SetEnabled(false);
        if (Editando()) t.FieldByName(QStringLiteral("ORIGEM")).SetAsString(QStringLiteral("M"));
    } else if (indice == 1 || indice == 2) {
        TabSheet6->SetTabVisible(true);
        DBEdit20->SetEnabled(false);
    } else {
        TabSheet6->SetTabVisible(false);
        DBEdit20->SetEnabled(true);
    }
    if (t.State() == db::DataSetState::Edit) {
        const bool replicacao = BuscaConfiguracao(QStringLiteral("UTILIZA_REPLICACAO_DADOS")).toInt() == 1;
        DBEdit20->SetEnabled(!replicacao);
        DBEdit20->SetReadOnly(replicacao);
        b_Empresa->SetEnabled(!replicacao);
    }
    Colore(DBEdit2);
    Colore(DBEdit20);
    SugereLocalCobranca();
    if (indice > 2 && Q_NotaEntrada.Active() && !Q_NotaEntrada.IsEmpty()) {
        if (ui::MessageDlg(QStringLiteral("As notas relacionadas ao título serão excluidas!") + QChar(13) +
                               QStringLiteral("Confirma a exclusão?"),
                           ui::MsgDlgType::Warning, ui::mbYesNo) == ui::mrYes) {
            const QVariant chave = t.FieldByName(QStringLiteral("SEQUENCIAL_TITULO_PAGAR")).Value();
            db::Query desvincula(db::Data_Base());
            desvincula.SQL = {QStringLiteral(
                "UPDATE /*PRG #4044*/ ORBEX_FIN.TITULO_PAGAR SET SEQUENCIAL_NOTA_ENTRADA = NULL WHERE SEQUENCIAL_TITULO_PAGAR = :CHAVE")};
            desvincula.ParamByName(QStringLiteral("CHAVE")).SetValue(chave);
            desvincula.ExecSQL();
            desvincula.SQL = {QStringLiteral("DELETE /*PRG #4044*/ FROM ORBEX_MAT.VENCIMENTOS_NOTA WHERE SEQUENCIAL_TITULO_PAGAR = :CHAVE")};
            desvincula.ParamByName(QStringLiteral("CHAVE")).SetValue(chave);
            desvincula.ExecSQL();
            if (t.FindField(QStringLiteral("SEQUENCIAL_NOTA_ENTRADA")) != nullptr && Editando())
                t.FieldByName(QStringLiteral("SEQUENCIAL_NOTA_ENTRADA")).Clear();
            Q_NotaEntrada.Close();
            Q_NotaEntrada.Open();
        } else {
            RG_Origem->SetItemIndex(oldOrigem);
            if (Editando() && oldOrigem >= 0)
                t.FieldByName(QStringLiteral("ORIGEM")).SetAsString(RG_Origem->Values().value(oldOrigem));
            if (RG_Origem->CanFocus()) RG_Origem->SetFocus();
        }
    }
}

void TF_Titulo_Pagar_Detalhe::RG_OrigemChange(ui::TObject*) {
    if (MainTable == nullptr || !MainTable->Active()) return;
    const QString origem = RG_Origem->Value();
    AbaNotaEntradaPorOrigem(origem);
    const bool contrato = origem == QLatin1String("T") && MainTable->FieldByName(QStringLiteral("CONTRATO_CAMBIO")).AsInteger() == 0;
    for (ui::TControl* c : std::initializer_list<ui::TControl*>{Label40, DBEdit18, B_Contrato}) c->SetVisible(contrato);
    const bool academico = origem == QLatin1String("C");
    for (ui::TControl* c : std::initializer_list<ui::TControl*>{lblDocumento, dbdtDocumento, b_Matricula}) c->SetVisible(academico);
}

void TF_Titulo_Pagar_Detalhe::RG_OrigemExit(ui::TObject*) {
    if (DBEdit18->Visible() && DBEdit18->CanFocus()) DBEdit18->SetFocus();
}

void TF_Titulo_Pagar_Detalhe::desabilita_origem_avulso() {
    if (F_Titulo_Pagar == nullptr || !F_Titulo_Pagar->Visible() || MainTable == nullptr || !MainTable->Active()) return;
    const QString origem = MainTable->FieldByName(QStringLiteral("ORIGEM")).AsString();
    if (origem != QLatin1String("D") && origem != QLatin1String("P")) return;
    for (int i = 0; i <= 6; ++i) RG_Origem->SetItemEnabled(i, i == 3);
}

void TF_Titulo_Pagar_Detalhe::habilita_origem_previsao() {
    if (F_Titulo_Pagar == nullptr || F_Titulo_Pagar->Q_TituloPagar.State() != db::DataSetState::Edit) return;
    const QString situacao = MainTable->FieldByName(QStringLiteral("SITUACAO_APROVACAO")).AsString();
    if (RG_Origem->Value() != QLatin1String("P") || (situacao != QLatin1String("N") && situacao != QLatin1String("V"))) return;
    for (ui::TControl* c : std::initializer_list<ui::TControl*>{DBDateEdit2, DBDateEdit3, DBEdit7, DBEdit1, DBEdit15}) {
        c->SetEnabled(true);
        c->SetColor(ui::clWindow);
    }
    for (ui::TControl* c : std::initializer_list<ui::TControl*>{B_Especie, edmObservacao, edmObservacaoPagEletronico, b_adiciona,
                                                                b_modifica, b_exclui, RG_Origem})
        c->SetEnabled(true);
    for (int i = 0; i <= 6; ++i) RG_Origem->SetItemEnabled(i, i == 3);
}

void TF_Titulo_Pagar_Detalhe::SugereLocalCobranca() {
    db::Query& t = Titulo();
    if (t.FieldByName(QStringLiteral("ORIGEM")).AsString() != QLatin1String("M")) return;
    db::Query local(db::Data_Base());
    local.SQL = {
        QStringLiteral("SELECT /*PRG #4044*/ P.CODIGO_EMPRESA_LOCAL, E.RAZAO_SOCIAL"),
        QStringLiteral("  FROM ORBEX_FIN.PARAMETRO_LOCAL_COBRANCA P"),
        QStringLiteral("  JOIN ORBEX_FIS.EMPRESA E ON E.CODIGO_EMPRESA = P.CODIGO_EMPRESA_LOCAL"),
        QStringLiteral(" WHERE P.CODIGO_EMPRESA = :CODIGO_EMPRESA AND UPPER(P.USUARIO) = UPPER(:USUARIO)"),
    };
    local.ParamByName(QStringLiteral("CODIGO_EMPRESA")).SetValue(t.FieldByName(QStringLiteral("CODIGO_EMPRESA")).Value());
    local.ParamByName(QStringLiteral("USUARIO")).SetAsString(UsuarioBanco());
    local.Open();
    if (local.IsEmpty()) {
        DBEdit13->SetEnabled(true);
        DBEdit13->SetColor(ui::clWindow);
        B_Local->SetEnabled(true);
        return;
    }
    if (t.State() == db::DataSetState::Insert || t.FieldByName(QStringLiteral("CODIGO_EMPRESA_LOCAL")).AsFloat() == 0) {
        if (!Editando()) t.Edit();
        t.FieldByName(QStringLiteral("CODIGO_EMPRESA_LOCAL")).SetValue(local.FieldByName(QStringLiteral("CODIGO_EMPRESA_LOCAL")).Value());
        t.FieldByName(QStringLiteral("RAZAO_SOCIAL_LOCAL")).SetValue(local.FieldByName(QStringLiteral("RAZAO_SOCIAL")).Value());
    }
    DBEdit13->SetEnabled(false);
    DBEdit13->SetColor(ui::clMenu);
    B_Local->SetEnabled(false);
}

// ---- Values ------------------------------------------------------------------------

void TF_Titulo_Pagar_Detalhe::DBEdit7Exit(ui::TObject* Sender) {
    dbMultaPercExit(Sender);
    dbMoraPercExit(Sender);
    db::Query& t = Titulo();
    if (t.State() != db::DataSetState::Insert) return;
    Q_Cotacao.Close();
    Q_Cotacao.ParamByName(QStringLiteral("ORIGEM")).SetAsString(RG_Origem->Value());
    Q_Cotacao.ParamByName(QStringLiteral("VALOR")).SetValue(t.FieldByName(QStringLiteral("VALOR_CAMBIO")).Value());
    Q_Cotacao.ParamByName(QStringLiteral("HOJE")).SetValue(t.FieldByName(QStringLiteral("DATA_EMISSAO")).Value());
    Q_Cotacao.ParamByName(QStringLiteral("CODIGO_INDICE")).SetValue(t.FieldByName(QStringLiteral("CODIGO_INDICE")).Value());
    Q_Cotacao.Open();
    const double valor = t.FieldByName(QStringLiteral("VALOR")).AsFloat();
    const double r = ValorIndiceHoje(t.FieldByName(QStringLiteral("CODIGO_INDICE")).Value());
    if (t.FieldByName(QStringLiteral("CODIGO_INDICE")).AsInteger() != 1) {
        t.FieldByName(QStringLiteral("VALOR_TOTAL")).SetAsFloat(valor);
        t.FieldByName(QStringLiteral("VALOR_TITULO")).SetAsFloat(valor * r);
    } else {
        t.FieldByName(QStringLiteral("VALOR_TOTAL")).SetAsFloat(valor * r);
        t.FieldByName(QStringLiteral("VALOR_TITULO")).SetAsFloat(valor);
    }
    t.FieldByName(QStringLiteral("VALOR_ATUALIZADO")).SetAsFloat(valor * r);
    t.FieldByName(QStringLiteral("VALOR_ABERTO")).SetAsFloat(valor);
    t.FieldByName(QStringLiteral("VALOR_CAMBIO")).SetValue(Q_Cotacao.FieldByName(QStringLiteral("VALOR_CAMBIO")).Value());
    t.FieldByName(QStringLiteral("COTACAO_HOJE")).SetValue(Q_Cotacao.FieldByName(QStringLiteral("COTACAO_HOJE")).Value());
}

void TF_Titulo_Pagar_Detalhe::dbMultaPercExit(ui::TObject*) {
    db::Query& t = Titulo();
    if (Editando() && t.FieldByName(QStringLiteral("JUROS_MULTA")).AsFloat() > 0)
        t.FieldByName(QStringLiteral("MULTA"))
            .SetAsFloat(t.FieldByName(QStringLiteral("JUROS_MULTA")).AsFloat() * t.FieldByName(QStringLiteral("VALOR")).AsFloat() / 100);
    Calcula_Valor_Liquido();
}

void TF_Titulo_Pagar_Detalhe::dbMoraPercExit(ui::TObject*) {
    if (!Editando()) return;
    db::Query& t = Titulo();
    if (t.FieldByName(QStringLiteral("JUROS_MORA")).AsFloat() > 0)
        t.FieldByName(QStringLiteral("MORA_DIARIA"))
            .SetAsFloat(t.FieldByName(QStringLiteral("JUROS_MORA")).AsFloat() * t.FieldByName(QStringLiteral("VALOR")).AsFloat() / 100);
    if (t.FieldByName(QStringLiteral("MORA_DIARIA")).AsFloat() != 0 && t.FieldByName(QStringLiteral("VALOR_JUROS")).AsFloat() != 0)
        t.FieldByName(QStringLiteral("VALOR_JUROS")).SetAsFloat(0);
    Calcula_Valor_Liquido();
}

void TF_Titulo_Pagar_Detalhe::DBEdit12Exit(ui::TObject*) {
    if (!Editando()) return;
    db::Query& t = Titulo();
    if (t.FieldByName(QStringLiteral("VALOR_JUROS")).AsFloat() != 0 && t.FieldByName(QStringLiteral("MORA_DIARIA")).AsFloat() != 0) {
        t.FieldByName(QStringLiteral("MORA_DIARIA")).SetAsFloat(0);
        t.FieldByName(QStringLiteral("JUROS_MORA")).SetAsFloat(0);
    }
    Calcula_Valor_Liquido();
}

void TF_Titulo_Pagar_Detalhe::DBEdit9Exit(ui::TObject*) { Calcula_Valor_Liquido(); }

void TF_Titulo_Pagar_Detalhe::DBEdit16Exit(ui::TObject*) {
    if (!Editando()) return;
    db::Query& t = Titulo();
    if (t.FieldByName(QStringLiteral("DESCONTO_DIARIO")).AsFloat() > 0 && t.FieldByName(QStringLiteral("DESCONTO")).AsFloat() > 0) {
        t.FieldByName(QStringLiteral("DESCONTO")).SetAsFloat(0);
        t.FieldByName(QStringLiteral("DATA_DESCONTO")).Clear();
    }
    Calcula_Valor_Liquido();
}

void TF_Titulo_Pagar_Detalhe::AdrockDBCalcEdit4Exit(ui::TObject*) {
    if (!Editando()) return;
    db::Query& t = Titulo();
    if (t.FieldByName(QStringLiteral("DESCONTO")).AsFloat() != 0) {
        DBDateEdit4->SetEnabled(true);
        DBComboBox1->SetEnabled(true);
        DBComboBox1->SetColor(ui::clWindow);
        if (DBComboBox1->CanFocus()) DBComboBox1->SetFocus();
        if (t.FieldByName(QStringLiteral("DESCONTO_DIARIO")).AsFloat() != 0) t.FieldByName(QStringLiteral("DESCONTO_DIARIO")).SetAsFloat(0);
    } else {
        t.FieldByName(QStringLiteral("DATA_DESCONTO")).Clear();
        DBDateEdit4->SetEnabled(false);
        DBComboBox1->SetEnabled(false);
        DBComboBox1->SetColor(ui::clMenu);
        if (DBEdit16->CanFocus()) DBEdit16->SetFocus();
    }
    Calcula_Valor_Liquido();
}

void TF_Titulo_Pagar_Detalhe::DBComboBox1Exit(ui::TObject*) {
    if (!Editando()) return;
    db::Query& t = Titulo();
    if (t.FieldByName(QStringLiteral("DESCONTO")).AsFloat() != 0) {
        DBDateEdit4->SetEnabled(true);
        if (DBDateEdit4->CanFocus()) DBDateEdit4->SetFocus();
        if (t.FieldByName(QStringLiteral("DESCONTO_DIARIO")).AsFloat() != 0) t.FieldByName(QStringLiteral("DESCONTO_DIARIO")).SetAsFloat(0);
    } else {
        t.FieldByName(QStringLiteral("DATA_DESCONTO")).Clear();
        DBDateEdit4->SetEnabled(false);
        if (DBEdit16->CanFocus()) DBEdit16->SetFocus();
    }
    Calcula_Valor_Liquido();
}

void TF_Titulo_Pagar_Detalhe::dbEdtTaxaBoletoExit(ui::TObject*) {
    if (Editando() && Titulo().FieldByName(QStringLiteral("TAXA_BOLETO")).AsFloat() != 0) Calcula_Valor_Liquido();
}

void TF_Titulo_Pagar_Detalhe::DBEdit8Exit(ui::TObject*) {
    db::Query& t = Titulo();
    const QDate desconto = t.FieldByName(QStringLiteral("DATA_DESCONTO")).AsDate();
    const QDate vencimento = t.FieldByName(QStringLiteral("DATA_VENCIMENTO")).AsDate();
    if (desconto.isValid() && (!vencimento.isValid() || desconto > vencimento)) {
        ui::MessageDlg(QStringLiteral("ATENÇÃO: A Data Limite para o Desconto não pode ser maior que a Data de Vencimento do Título!"),
                       ui::MsgDlgType::Information, ui::mbOK);
        if (Editando()) t.FieldByName(QStringLiteral("DATA_DESCONTO")).Clear();
        if (DBDateEdit4->CanFocus()) DBDateEdit4->SetFocus();
    }
    Calcula_Valor_Liquido();
}

void TF_Titulo_Pagar_Detalhe::Calcula_Valor_Liquido() {
    db::Query& t = Titulo();
    Q_ValorAtualizado.Close();
    Q_ValorAtualizado.ParamByName(QStringLiteral("SEQUENCIAL_TITULO_PAGAR"))
        .SetValue(t.FieldByName(QStringLiteral("SEQUENCIAL_TITULO_PAGAR")).Value());
    Q_ValorAtualizado.Open();
    const double atualizado = Q_ValorAtualizado.IsEmpty() ? 0 : Q_ValorAtualizado.FieldByName(QStringLiteral("VALOR")).AsFloat();
    if (!Editando()) return;
    t.FieldByName(QStringLiteral("VALOR_ATUALIZADO")).SetAsFloat(atualizado);
    t.FieldByName(QStringLiteral("VALOR_LIQUIDO")).SetAsFloat(CalculaValorLiquidoHoje());
}

double TF_Titulo_Pagar_Detalhe::CalculaValorLiquidoHoje() {
    const db::Query& t = Titulo();
    auto valor = [&t](const char* campo) { return t.FieldByName(QString::fromLatin1(campo)).AsFloat(); };
    payables::ValoresTitulo v;
    v.valor = valor("VALOR");
    v.abatimento = valor("ABATIMENTO");
    v.multa = valor("MULTA");
    v.moraDiaria = valor("MORA_DIARIA");
    v.valorJuros = valor("VALOR_JUROS");
    v.desconto = valor("DESCONTO");
    v.descTipoDesconto = t.FieldByName(QStringLiteral("DESC_TIPO_DESCONTO")).AsString();
    v.descontoDiario = valor("DESCONTO_DIARIO");
    v.taxaBoleto = valor("TAXA_BOLETO");
    v.dataVencimentoOriginal = t.FieldByName(QStringLiteral("DATA_VENCIMENTO_ORIGINAL")).AsDate();
    v.dataDesconto = t.FieldByName(QStringLiteral("DATA_DESCONTO")).AsDate();
    v.baixado = !t.FieldByName(QStringLiteral("DATA_BAIXA")).IsNull();
    return payables::CalculaValorLiquidoHoje(v, DataEstacao());
}

double TF_Titulo_Pagar_Detalhe::TotalBaixasSemModalidade() {
    Q_Baixa.Close();
    Q_Baixa.SQL = (sql_baixa.isEmpty() ? tpBaixaSql().join(QLatin1Char('\n')) : sql_baixa).split(QLatin1Char('\n'));
    SubstituiTextoSQL(Q_Baixa, QStringLiteral("/*FILTRO*/"), QStringLiteral("AND pagamento_titulo.id_titulo_pagar_modalidade is null"));
    Q_Baixa.ParamByName(QStringLiteral("SEQUENCIAL")).SetValue(Titulo().FieldByName(QStringLiteral("SEQUENCIAL_TITULO_PAGAR")).Value());
    Q_Baixa.ParamByName(QStringLiteral("HOJE")).SetAsDate(DataHoraServidor().date());
    Q_Baixa.Open();
    if (Q_Baixa.IsEmpty()) return 0;
    double total = 0;
    const db::Bookmark marca = Q_Baixa.GetBookmark();
    Q_Baixa.DisableControls();
    forms::ExecutaEDepois(
        [&] {
            for (Q_Baixa.First(); !Q_Baixa.Eof(); Q_Baixa.Next()) {
                const double bruto = Q_Baixa.FieldByName(QStringLiteral("VALOR_BRUTO")).AsFloat();
                total += Q_Baixa.FieldByName(QStringLiteral("ESTORNO")).AsInteger() != 0 ? -bruto : bruto;
            }
        },
        [&] {
            Q_Baixa.GotoBookmark(marca);
            Q_Baixa.EnableControls();
        });
    return total;
}

double TF_Titulo_Pagar_Detalhe::ArredondaValor(int digitos, double valor) { return payables::ArredondaValor(digitos, valor); }

double TF_Titulo_Pagar_Detalhe::ValorIndiceHoje(const QVariant& indice) {
    db::Query q(db::Data_Base());
    q.SQL = {QStringLiteral("SELECT /*PRG #4044*/ ORBEX_FIN.VALOR_INDICE(:INDICE, :DATA) VALOR FROM DUAL")};
    q.ParamByName(QStringLiteral("INDICE")).SetValue(indice);
    q.ParamByName(QStringLiteral("DATA")).SetAsDate(DataHoraServidor().date());
    q.Open();
    return q.IsEmpty() || q.FieldByName(QStringLiteral("VALOR")).IsNull() ? 1 : q.FieldByName(QStringLiteral("VALOR")).AsFloat();
}

void TF_Titulo_Pagar_Detalhe::VerificaEmpresaPermitida(const QVariant& codigo) {
    const QVariant achou = BuscaCampo(QStringLiteral("ORBEX.EMPRESAS_PERMITIDAS"), QStringLiteral("CODIGO_EMPRESA"),
                                      QStringLiteral("CODIGO_EMPRESA"), {}, codigo);
    if (achou.isNull()) throw db::EDatabaseError(QStringLiteral("Empresa não permitida!"));
}

// ---- Dates and number ----------------------------------------------------------------

void TF_Titulo_Pagar_Detalhe::DBDateEdit2Exit(ui::TObject*) {
    db::Query& t = Titulo();
    if (!DBDateEdit3->CanFocus() || !t.FieldByName(QStringLiteral("DATA_VENCIMENTO")).IsNull()) return;
    const db::Field& original = t.FieldByName(QStringLiteral("DATA_VENCIMENTO_ORIGINAL"));
    if (original.IsNull() || !Editando()) return;
    t.FieldByName(QStringLiteral("DATA_VENCIMENTO")).SetValue(original.Value());
}

void TF_Titulo_Pagar_Detalhe::DBDateEdit3Exit(ui::TObject*) {
    db::Query& t = Titulo();
    if (t.FieldByName(QStringLiteral("DATA_VENCIMENTO")).IsNull()) {
        ui::MessageDlg(QStringLiteral("Atenção! Informe a data de vencimento! "), ui::MsgDlgType::Information, ui::mbOK);
        if (DBDateEdit3->CanFocus()) DBDateEdit3->SetFocus();
        db::Abort();
    }
    const QDate desconto = t.FieldByName(QStringLiteral("DATA_DESCONTO")).AsDate();
    if (desconto.isValid() && desconto > t.FieldByName(QStringLiteral("DATA_VENCIMENTO")).AsDate()) {
        ui::MessageDlg(QStringLiteral("ATENÇÃO: A Data Limite para o Desconto não pode ser maior que a Data de Vencimento do Título!"),
                       ui::MsgDlgType::Information, ui::mbOK);
        if (Editando()) t.FieldByName(QStringLiteral("DATA_DESCONTO")).Clear();
        if (DBDateEdit4->CanFocus()) DBDateEdit4->SetFocus();
    }
}

void TF_Titulo_Pagar_Detalhe::DBEdit1Exit(ui::TObject*) {
    if (!Editando()) return;
    db::Field& numero = Titulo().FieldByName(QStringLiteral("NUMERO_TITULO"));
    const QString limpo = payables::LimpaNumeroTitulo(DBEdit1->Text());
    if (numero.AsString() != limpo) numero.SetAsString(limpo);
}

// ---- Lookups -------------------------------------------------------------------------

void TF_Titulo_Pagar_Detalhe::DBEdit20Exit(ui::TObject*) {
    db::Query& t = Titulo();
    if (DBEdit20->Text().trimmed().isEmpty() || !Editando()) return;
    const QVariant empresa = t.FieldByName(QStringLiteral("CODIGO_EMPRESA")).Value();
    VerificaEmpresaPermitida(empresa);
    SugereLocalCobranca();
    t.FieldByName(QStringLiteral("RAZAO_SOCIAL_EMPRESA"))
        .SetValue(BuscaCampo(QStringLiteral("ORBEX_FIS.EMPRESA"), QStringLiteral("RAZAO_SOCIAL"), QStringLiteral("CODIGO_EMPRESA"), {}, empresa));
}

void TF_Titulo_Pagar_Detalhe::DBEdit13Exit(ui::TObject*) {
    db::Query& t = Titulo();
    if (DBEdit13->Text().trimmed().isEmpty() || !Editando()) return;
    const QVariant local = t.FieldByName(QStringLiteral("CODIGO_EMPRESA_LOCAL")).Value();
    VerificaEmpresaPermitida(local);
    t.FieldByName(QStringLiteral("RAZAO_SOCIAL_LOCAL"))
        .SetValue(BuscaCampo(QStringLiteral("ORBEX_FIS.EMPRESA"), QStringLiteral("RAZAO_SOCIAL"), QStringLiteral("CODIGO_EMPRESA"), {}, local));
}

void TF_Titulo_Pagar_Detalhe::DBEdit15Exit(ui::TObject*) {
    db::Query& t = Titulo();
    db::Query especie(db::Data_Base());
    especie.SQL = {
        QStringLiteral("SELECT /*PRG #4044*/ E.DESCRICAO FROM ORBEX_FIN.ESPECIE_TITULO E"),
        QStringLiteral(" WHERE E.CODIGO_ESPECIE = :CODIGO_ESPECIE"),
        QStringLiteral("   AND EXISTS (SELECT 1 FROM ORBEX_FIN.ESPECIE_TITULO_USUARIO U"),
        QStringLiteral("                WHERE U.ID_ESPECIE_TITULO = E.SEQUENCIAL_ESPECIE_TITULO AND U.USUARIO = :USUARIO)"),
    };
    especie.ParamByName(QStringLiteral("CODIGO_ESPECIE")).SetAsString(DBEdit15->Text().trimmed());
    especie.ParamByName(QStringLiteral("USUARIO")).SetAsString(UsuarioBanco().trimmed().toUpper());
    especie.Open();
    if (especie.IsEmpty() || especie.FieldByName(QStringLiteral("DESCRICAO")).AsString().isEmpty()) {
        ui::MessageDlg(QStringLiteral("Espécie de título não permitida para o usuário! Por favor, verifique!"),
                       ui::MsgDlgType::Information, ui::mbOK);
        DBEdit15->SetText({});
        if (Editando()) {
            t.FieldByName(QStringLiteral("CODIGO_ESPECIE")).Clear();
            t.FieldByName(QStringLiteral("DESCRICAO_ESPECIE_TITULO")).Clear();
        }
        db::Abort();
    }
    if (Editando()) t.FieldByName(QStringLiteral("DESCRICAO_ESPECIE_TITULO")).SetValue(especie.FieldByName(QStringLiteral("DESCRICAO")).Value());
}

void TF_Titulo_Pagar_Detalhe::DBEdit2Exit(ui::TObject*) {
    db::Query& t = Titulo();
    if (DBEdit2->Text().trimmed().isEmpty() || !Editando()) return;
    db::Query fornecedor(db::Data_Base());
    fornecedor.SQL = {
        QStringLiteral("SELECT /*PRG #4044*/ F.CODIGO_FORNECEDOR, F.RAZAO_SOCIAL, F.CGC,"),
        QStringLiteral("       ORBEX_MAT.SITUACAO_FORNECEDOR(F.CODIGO_FORNECEDOR) SITUACAO, F.TIPO_PESSOA, F.ID_ENTIDADE"),
        QStringLiteral("  FROM ORBEX_MAT.FORNECEDOR F WHERE F.CODIGO_FORNECEDOR = :CODIGO_FORNECEDOR AND F.SITUACAO = 'A'"),
    };
    fornecedor.ParamByName(QStringLiteral("CODIGO_FORNECEDOR")).SetValue(t.FieldByName(QStringLiteral("CODIGO_FORNECEDOR")).Value());
    fornecedor.Open();
    if (fornecedor.IsEmpty()) {
        t.FieldByName(QStringLiteral("RAZAO_SOCIAL_FORNECEDOR")).Clear();
        return;
    }
    t.FieldByName(QStringLiteral("RAZAO_SOCIAL_FORNECEDOR")).SetValue(fornecedor.FieldByName(QStringLiteral("RAZAO_SOCIAL")).Value());
    t.FieldByName(QStringLiteral("CGC_FORNECEDOR")).SetValue(fornecedor.FieldByName(QStringLiteral("CGC")).Value());
    t.FieldByName(QStringLiteral("TIPO_PESSOA_FORNECEDOR")).SetValue(fornecedor.FieldByName(QStringLiteral("TIPO_PESSOA")).Value());
    const db::Field& entidade = fornecedor.FieldByName(QStringLiteral("ID_ENTIDADE"));
    if (!entidade.IsNull() && EntidadeAtiva(entidade.AsFloat()) == 0) {
        ui::MessageDlg(QStringLiteral("Atenção! Esse Fornecedor encontra-se inativado no Sistema. Verificar o Cadastro de Entidades! "),
                       ui::MsgDlgType::Error, ui::mbOK);
        db::Abort();
    }
    if (fornecedor.FieldByName(QStringLiteral("SITUACAO")).AsString() == QLatin1String("B")) {
        ui::MessageBox(QStringLiteral("Não é possível realizar esta operação com um fornecedor bloqueado"),
                       QStringLiteral("Fornecedor bloqueado"), ui::MB_ICONWARNING);
        if (DBEdit2->CanFocus()) DBEdit2->SetFocus();
        db::Abort();
    }
}

void TF_Titulo_Pagar_Detalhe::DBEdit10Exit(ui::TObject*) {
    db::Query& t = Titulo();
    if (DBEdit10->Text().trimmed().isEmpty() || !Editando()) return;
    t.FieldByName(QStringLiteral("NOME_BANCO"))
        .SetValue(BuscaCampo(QStringLiteral("ORBEX_FIN.BANCO"), QStringLiteral("NOME"), QStringLiteral("CODIGO_BANCO"), {},
                             t.FieldByName(QStringLiteral("CODIGO_BANCO")).Value()));
}

void TF_Titulo_Pagar_Detalhe::DBEdit18Exit(ui::TObject*) {
    db::Query& t = Titulo();
    if (RG_Origem->Value() != QLatin1String("T") || DBEdit18->Text().trimmed().isEmpty()) return;
    db::Query contrato(db::Data_Base());
    contrato.SQL = {
        QStringLiteral("SELECT /*PRG #4044*/ COUNT(*) QTDE FROM ORBEX_FIN.CONTRATO C"),
        QStringLiteral("  JOIN ORBEX_FIN.TIPO_CONTRATO T ON T.ID_TIPO_CONTRATO = C.ID_TIPO_CONTRATO"),
        QStringLiteral(" WHERE C.ID_CONTRATO = :P_ID_CONTRATO AND T.TIPO IN ('FO', 'DP', 'CG')"),
        QStringLiteral("   AND (C.CODIGO_FORNECEDOR IS NULL OR C.CODIGO_FORNECEDOR = :P_FORNECEDOR)"),
    };
    contrato.ParamByName(QStringLiteral("P_ID_CONTRATO")).SetValue(t.FieldByName(QStringLiteral("ID_CONTRATO")).Value());
    contrato.ParamByName(QStringLiteral("P_FORNECEDOR")).SetValue(t.FieldByName(QStringLiteral("CODIGO_FORNECEDOR")).Value());
    contrato.Open();
    if (contrato.FieldByName(QStringLiteral("QTDE")).AsInteger() == 0) {
        ui::MessageDlg(QStringLiteral("Este contrato não pertence a este fornecedor !"), ui::MsgDlgType::Warning, ui::mbOK);
        if (DBEdit18->CanFocus()) DBEdit18->SetFocus();
        db::Abort();
    }
}

void TF_Titulo_Pagar_Detalhe::Pesquisa(ui::TDBEdit* edit, const QString& sql, int resultado, bool palavra, const QString& campo,
                                       void (TF_Titulo_Pagar_Detalhe::*saida)(ui::TObject*)) {
    if (edit->CanFocus()) edit->SetFocus();
    const QVariant valor = F_PesquisaGlobal5->Open(sql, resultado, 1, 1, palavra ? pgWordSearch : pgSingle);
    if (valor.isNull()) return;
    db::Query& t = Titulo();
    if (!Editando()) t.Edit();
    t.FieldByName(campo).SetValue(valor);
    if (saida != nullptr) (this->*saida)(edit);
}

namespace {
const QString kEmpresasPermitidas = QStringLiteral(
    "SELECT CODIGO_EMPRESA \"Código Empresa\", RAZAO_SOCIAL \"Razão Social\" FROM ORBEX_FIS.EMPRESA"
    " WHERE CODIGO_EMPRESA IN (SELECT P.CODIGO_EMPRESA FROM ORBEX.EMPRESAS_PERMITIDAS P)");
}

void TF_Titulo_Pagar_Detalhe::b_EmpresaClick(ui::TObject*) {
    Pesquisa(DBEdit20, kEmpresasPermitidas, 1, true, QStringLiteral("CODIGO_EMPRESA"), &TF_Titulo_Pagar_Detalhe::DBEdit20Exit);
}

void TF_Titulo_Pagar_Detalhe::B_LocalClick(ui::TObject*) {
    Pesquisa(DBEdit13, kEmpresasPermitidas, 1, true, QStringLiteral("CODIGO_EMPRESA_LOCAL"), &TF_Titulo_Pagar_Detalhe::DBEdit13Exit);
}

void TF_Titulo_Pagar_Detalhe::B_EspecieClick(ui::TObject*) {
    // The session's own login restricts the species; no typed value enters the text.
    Pesquisa(DBEdit15,
             QStringLiteral("SELECT E.DESCRICAO \"Descrição\", E.CODIGO_ESPECIE \"Código\" FROM ORBEX_FIN.ESPECIE_TITULO E"
                            " WHERE EXISTS (SELECT 1 FROM ORBEX_FIN.ESPECIE_TITULO_USUARIO U"
                            " WHERE U.ID_ESPECIE_TITULO = E.SEQUENCIAL_ESPECIE_TITULO AND U.USUARIO = UPPER(TRIM(SESSION_USER)))"
                            " ORDER BY E.DESCRICAO"),
             2, false, QStringLiteral("CODIGO_ESPECIE"), &TF_Titulo_Pagar_Detalhe::DBEdit15Exit);
}

void TF_Titulo_Pagar_Detalhe::b_FornecedorClick(ui::TObject*) {
    Pesquisa(DBEdit2,
             QStringLiteral("SELECT F.RAZAO_SOCIAL \"Nome\", F.CODIGO_FORNECEDOR \"Código\", F.CGC \"CNPJ\", F.NOME_FANTASIA \"Nome Fantasia\""
                            " FROM ORBEX_MAT.FORNECEDOR F WHERE F.SITUACAO = 'A'"
                            " AND EXISTS (SELECT 1 FROM ORBEX_VEN.V_ENTIDADE E WHERE E.ID_ENTIDADE = F.ID_ENTIDADE)"),
             2, true, QStringLiteral("CODIGO_FORNECEDOR"), &TF_Titulo_Pagar_Detalhe::DBEdit2Exit);
}

void TF_Titulo_Pagar_Detalhe::b_indiceClick(ui::TObject*) {
    Pesquisa(DBEdit4, QStringLiteral("SELECT DESCRICAO \"Descricao\", CODIGO_INDICE \"Código\" FROM ORBEX_FIN.INDICE"), 2, false,
             QStringLiteral("CODIGO_INDICE"), nullptr);
}

void TF_Titulo_Pagar_Detalhe::b_BancoClick(ui::TObject*) {
    Pesquisa(DBEdit10, QStringLiteral("SELECT NOME \"Banco\", CODIGO_BANCO \"Código\" FROM ORBEX_FIN.BANCO"), 2, true,
             QStringLiteral("CODIGO_BANCO"), &TF_Titulo_Pagar_Detalhe::DBEdit10Exit);
}

void TF_Titulo_Pagar_Detalhe::B_ContratoClick(ui::TObject*) {
    const QString fornecedor = tpNumero(Titulo().FieldByName(QStringLiteral("CODIGO_FORNECEDOR")).Value());
    Pesquisa(DBEdit18,
             QStringLiteral("SELECT C.CODIGO_EMPRESA \"Empresa\", C.ID_CONTRATO \"Contrato\", F.RAZAO_SOCIAL \"Fornecedor\","
                            " C.DATA \"Emissão\", C.DATA_VENCIMENTO \"Vencimento\", C.VALOR \"Valor\""
                            " FROM ORBEX_FIN.CONTRATO C JOIN ORBEX_FIN.TIPO_CONTRATO T ON T.ID_TIPO_CONTRATO = C.ID_TIPO_CONTRATO"
                            " JOIN ORBEX_MAT.FORNECEDOR F ON F.CODIGO_FORNECEDOR = NVL(C.CODIGO_FORNECEDOR, T.CODIGO_FORNECEDOR_TIT)"
                            " WHERE T.TIPO IN ('FO', 'DP', 'CG') AND (C.CODIGO_FORNECEDOR IS NULL OR C.CODIGO_FORNECEDOR = ") +
                 fornecedor + QStringLiteral(") ORDER BY C.ID_CONTRATO"),
             2, true, QStringLiteral("ID_CONTRATO"), nullptr);
}

void TF_Titulo_Pagar_Detalhe::b_MatriculaClick(ui::TObject*) {
    const QString empresa = tpNumero(Titulo().FieldByName(QStringLiteral("CODIGO_EMPRESA")).Value());
    if (dbdtDocumento->CanFocus()) dbdtDocumento->SetFocus();
    const QVariant valor = F_PesquisaGlobal5->Open(
        QStringLiteral("SELECT M.ID_MATRICULA \"Matricula\", M.ANO \"Ano\", M.ID_PESSOA_MATRICULADA \"Código\", P.NOME \"Aluno\","
                       " M.SITUACAO \"Situação\" FROM ORBEX_ACAD.MATRICULA M"
                       " JOIN ORBEX_ACAD.PESSOA P ON P.ID_PESSOA = M.ID_PESSOA_MATRICULADA"
                       " JOIN ORBEX_ACAD.SERIE S ON S.ID_SERIE = M.ID_SERIE JOIN ORBEX_ACAD.CURSO C ON C.ID_CURSO = S.ID_CURSO"
                       " WHERE C.CODIGO_EMPRESA = ") +
            empresa + QStringLiteral(" ORDER BY P.NOME, M.ANO"),
        1, 1, 1, pgWordSearch);
    if (valor.isNull()) return;
    if (!Editando()) Titulo().Edit();
    Titulo().FieldByName(QStringLiteral("DOCUMENTO")).SetAsString(valor.toString());
}
