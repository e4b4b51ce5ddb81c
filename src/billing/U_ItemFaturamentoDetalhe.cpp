#include "src/billing/U_ItemFaturamentoDetalhe.h"

#include <cmath>
#include <initializer_list>
#include <memory>
#include <utility>

#include "platform/data/Database.h"
#include "platform/data/Format.h"
#include "platform/data/Transaction.h"
#include "platform/ui/Dialogs.h"

#include "src/billing/AcertoAdiantamentos.h"
#include "src/billing/AcertoFormaPagamento.h"
#include "src/billing/U_FaturamentoDetalhe.h"
#include "src/billing/U_FaturamentoEntrada.h"
#include "src/billing/U_ItemFaturamentoDetalheJustificativaAdiantamento.h"
#include "src/forms/BaseForms.h"
#include "src/forms/C_PesquisaGlobal5.h"
#include "src/frame/U_ORBEX.h"

TF_ItemFaturamentoDetalhe* F_ItemFaturamentoDetalhe = nullptr;

namespace {

const QString kAtencaoItem = QStringLiteral("Atenção");
const QString kAcertoEncerrado = QStringLiteral("Atenção! Acerto já foi encerrado. Por favor, verifique!");
const QString kNotasPJ = QStringLiteral(
    "Atenção! Antes de remover/adicionar Lotes no Acerto é preciso excluir as Notas relacionadas no grupo NF PJ / NFe.");
const QString kAdiantamentosLancados =
    QStringLiteral("Operação não Permitida!\rPara Prosseguir Exclua os Adiantamentos Lançados neste Acerto.");

void avisoItem(const QString& texto) { ui::MessageBox(texto, kAtencaoItem, ui::MB_ICONWARNING); }

void executaItem(const QStringList& sql, std::initializer_list<std::pair<const char*, QVariant>> parametros) {
    db::Query q(db::Data_Base());
    q.SQL = sql;
    for (const auto& [nome, valor] : parametros) q.ParamByName(QString::fromLatin1(nome)).SetValue(valor);
    q.ExecSQL();
}

void reabreItem(db::Query& q, std::initializer_list<std::pair<const char*, QVariant>> parametros) {
    q.Close();
    for (const auto& [nome, valor] : parametros) q.ParamByName(QString::fromLatin1(nome)).SetValue(valor);
    q.Open();
}

double campoItem(const db::DataSet& d, const char* nome) {
    return d.Active() && !d.IsEmpty() ? d.FieldByName(QString::fromLatin1(nome)).AsFloat() : 0;
}

// A key typed into the search dialog's statement: the shared dialog binds only the
// words the user types, so the keys the program restricts by go in as integers it
// formatted itself.
QString chaveItem(const QVariant& valor) { return QString::number(static_cast<qint64>(std::llround(valor.toDouble()))); }

}  // namespace

TF_ItemFaturamentoDetalhe::TF_ItemFaturamentoDetalhe(TF_FaturamentoDetalhe* owner)
    : TCF_ItemFaturamentoDetalhe(owner, QStringLiteral("F_ItemFaturamentoDetalhe")),
      Q_LotesAbatidos(db::Data_Base()),
      Q_TipoEntidade(db::Data_Base()),
      Q_Entidade(db::Data_Base()),
      Q_ContaEntidade(db::Data_Base()),
      Q_ContaPropriedade(db::Data_Base()),
      Q_ContaLotes(db::Data_Base()),
      Q_ContaLotesAbatidos(db::Data_Base()),
      Q_Estado(db::Data_Base()),
      Q_Adiantamentos(db::Data_Base()),
      Q_TempAdiantamentoNotaEntrada(db::Data_Base()),
      Q_CalculaAcerto(db::Data_Base()),
      Q_ForaDoEstado(db::Data_Base()),
      Q_CalculaSubTotal(db::Data_Base()),
      Q_CalculaSubTotalBonus(db::Data_Base()),
      Q_Bonus(db::Data_Base()),
      Q_Quantidade_Itens(db::Data_Base()),
      Q_AdiantamentosNotaEntrada(db::Data_Base()),
      Q_VerificaAdiantamento(db::Data_Base()),
      Q_OcorrenciaAcerto(db::Data_Base()),
      Q_Devolucao(db::Data_Base()),
      Q_DevolucaoFinanceiraDefault(db::Data_Base()),
      Q_AcertoNotaFiscal(db::Data_Base()),
      Q_NotaFiscalProdutor(db::Data_Base()),
      Q_NotaEntrada(db::Data_Base()),
      Q_ValidaExistenciaFormaPagamento(db::Data_Base()),
      detalhe_(*owner) {
    F_ItemFaturamentoDetalhe = this;
    CriaConsultas();
    Liga();
}

TF_ItemFaturamentoDetalhe::~TF_ItemFaturamentoDetalhe() {
    if (detalhe_.DetalheAcerto == this) detalhe_.DetalheAcerto = nullptr;
}

db::Query& TF_ItemFaturamentoDetalhe::Acerto() const { return detalhe_.Q_Acerto; }

QVariant TF_ItemFaturamentoDetalhe::Ordem() const {
    return detalhe_.Principal().MainTable.FieldByName(QStringLiteral("Número Ordem Compra")).Value();
}

QVariant TF_ItemFaturamentoDetalhe::Empresa() const {
    return detalhe_.Principal().Q_Empresa.FieldByName(QStringLiteral("CODIGO_EMPRESA")).Value();
}

bool TF_ItemFaturamentoDetalhe::Inserindo() const { return Acerto().State() == db::DataSetState::Insert; }

bool TF_ItemFaturamentoDetalhe::ForaDoEstado() const {
    const QString ufEmpresa = detalhe_.Principal().Q_Empresa.FieldByName(QStringLiteral("UF")).AsString();
    const QString ufFazenda = Q_Estado.Active() && !Q_Estado.IsEmpty() ? Q_Estado.FieldByName(QStringLiteral("UF")).AsString()
                                                                       : QString();
    return ufFazenda != ufEmpresa;
}

void TF_ItemFaturamentoDetalhe::CriaConsultas() {
    Q_LotesAbatidos.Name = QStringLiteral("Q_LotesAbatidos");
    Q_LotesAbatidos.SQL = {
        QStringLiteral("SELECT /*PRG# 3331*/ * FROM ("),
        QStringLiteral("SELECT DISTINCT L.ID_LOTE_ABATE, L.NUMERO_LOTE, L.INTEGRAL, L.DATA DATA_ABATE,"),
        QStringLiteral("       SUBSTR(ORBEX_PEC.PKG_ESPECIE_GADO__ESPECIE_GADO(L.ID_ORDEM_COMPRA_GADO, R.ID_PROPRIEDADE_RURAL,"),
        QStringLiteral("                                                   L.ID_LOTE_ABATE), 1, 200) ESPECIE,"),
        QStringLiteral("       (SELECT NVL(SUM(IR2.QUANTIDADE), 0)"),
        QStringLiteral("          FROM ORBEX_PEC.ITEM_RECEBIMENTO_GADO IR2, ORBEX_PEC.RECEBIMENTO_GADO R2"),
        QStringLiteral("         WHERE R2.ID_RECEBIMENTO_GADO = IR2.ID_RECEBIMENTO_GADO"),
        QStringLiteral("           AND R2.ID_ORDEM_COMPRA_GADO = L.ID_ORDEM_COMPRA_GADO"),
        QStringLiteral("           AND R2.ID_PROPRIEDADE_RURAL = R.ID_PROPRIEDADE_RURAL"),
        QStringLiteral("           AND IR2.ID_ITEM_RECEBIMENTO_GADO IN (SELECT LC2.ID_ITEM_RECEBIMENTO_GADO"),
        QStringLiteral("                                                   FROM ORBEX_PEC.LOTE_ABATE_CURRAL LC2"),
        QStringLiteral("                                                  WHERE LC2.ID_LOTE_ABATE = L.ID_LOTE_ABATE)) QUANTIDADE"),
        QStringLiteral("  FROM ORBEX_PEC.LOTE_ABATE L"),
        QStringLiteral("  JOIN ORBEX_PEC.ACERTO_LOTE AL ON AL.ID_LOTE_ABATE = L.ID_LOTE_ABATE AND AL.ID_ACERTO = :ID_ACERTO"),
        QStringLiteral("  JOIN ORBEX_PEC.RECEBIMENTO_GADO R ON R.ID_ORDEM_COMPRA_GADO = L.ID_ORDEM_COMPRA_GADO"),
        QStringLiteral(" WHERE L.DATA_LIBERACAO_FAT IS NOT NULL"),
        QStringLiteral("   AND EXISTS (SELECT 1 FROM ORBEX_PEC.CARCACA_PESAGEM)) X"),
        QStringLiteral(" WHERE X.QUANTIDADE > 0"),
        QStringLiteral(" ORDER BY X.ID_LOTE_ABATE"),
    };

    Q_TipoEntidade.Name = QStringLiteral("Q_TipoEntidade");
    Q_TipoEntidade.SQL = {QStringLiteral("SELECT /*PRG# 3331*/ ID_TIPO_ENTIDADE \"Proprietario\" FROM ORBEX_VEN.TIPO_ENTIDADE"),
                          QStringLiteral(" WHERE CODIGO_TIPO_ENTIDADE = :CODIGO_TIPO_POPRIETARIO")};
    Q_Entidade.Name = QStringLiteral("Q_Entidade");
    Q_Entidade.SQL = {QStringLiteral("SELECT /*PRG# 3331*/ ID_ENTIDADE, TIPO_ENTIDADE FROM ORBEX_VEN.ENTIDADE"),
                      QStringLiteral(" WHERE CODIGO_ENTIDADE = :CODIGO_ENTIDADE")};
    Q_ContaEntidade.Name = QStringLiteral("Q_ContaEntidade");
    Q_ContaEntidade.SQL = {
        QStringLiteral("SELECT /*PRG# 3331*/ COUNT(*) OVER () QTDE, X.CODIGO_ENTIDADE FROM ("),
        QStringLiteral("  SELECT DISTINCT E.CODIGO_ENTIDADE"),
        QStringLiteral("    FROM ORBEX_VEN.ENTIDADE E"),
        QStringLiteral("    JOIN ORBEX_VEN.RELACIONAMENTO_ENTIDADE RE ON RE.ID_ENTIDADE = E.ID_ENTIDADE"),
        QStringLiteral("    JOIN ORBEX_PEC.NOTA_FISCAL_PRODUTOR NFP ON NFP.ID_ENTIDADE = E.ID_ENTIDADE"),
        QStringLiteral("   WHERE RE.ID_TIPO_ENTIDADE = :id_tipo_entidade"),
        QStringLiteral("     AND NFP.ID_ORDEM_COMPRA_GADO = :id_ordem_compra_gado) X"),
    };
    Q_ContaPropriedade.Name = QStringLiteral("Q_ContaPropriedade");
    Q_ContaPropriedade.SQL = {
        QStringLiteral("SELECT /*PRG# 3331*/ COUNT(*) OVER () QTDE, X.ID_PROPRIEDADE_RURAL FROM ("),
        QStringLiteral("  SELECT DISTINCT NFP.ID_PROPRIEDADE_RURAL FROM ORBEX_PEC.NOTA_FISCAL_PRODUTOR NFP"),
        QStringLiteral("   WHERE NFP.ID_ENTIDADE = :id_entidade AND NFP.ID_ORDEM_COMPRA_GADO = :id_ordem_compra_gado"),
        QStringLiteral("     AND NFP.ID_PROPRIEDADE_RURAL IS NOT NULL) X"),
    };
    Q_ContaLotes.Name = QStringLiteral("Q_ContaLotes");
    Q_ContaLotes.SQL = SqlContaLotes();
    Q_ContaLotesAbatidos.Name = QStringLiteral("Q_ContaLotesAbatidos");
    Q_ContaLotesAbatidos.SQL = {
        QStringLiteral("SELECT /*PRG# 3331*/ COUNT(DISTINCT L.ID_LOTE_ABATE) QUANTIDADE"),
        QStringLiteral("  FROM ORBEX_PEC.LOTE_ABATE L JOIN ORBEX_PEC.ACERTO_LOTE AL ON AL.ID_LOTE_ABATE = L.ID_LOTE_ABATE"),
        QStringLiteral(" WHERE AL.ID_ACERTO = :ID_ACERTO AND L.SITUACAO_LOTE = 'C' AND L.DATA_LIBERACAO_FAT IS NOT NULL"),
    };
    Q_Estado.Name = QStringLiteral("Q_Estado");
    Q_Estado.SQL = {
        QStringLiteral("SELECT /*PRG# 3331*/ PR.ID_PROPRIEDADE_RURAL, C.UF"),
        QStringLiteral("  FROM ORBEX_PEC.PROPRIEDADE_RURAL PR"),
        QStringLiteral("  JOIN ORBEX_FIN.CEP CE ON CE.CEP = PR.CEP"),
        QStringLiteral("  JOIN ORBEX_FIN.CIDADE C ON C.CODIGO_CIDADE = CE.CODIGO_CIDADE"),
        QStringLiteral(" WHERE PR.ID_PROPRIEDADE_RURAL = :ID_PROPRIEDADE_RURAL"),
    };
    Q_Adiantamentos.Name = QStringLiteral("Q_Adiantamentos");
    Q_Adiantamentos.SQL = {QStringLiteral("SELECT /*PRG# 3331*/ A.*, NVL(A.DEDUZ_ACERTO, 0) DEDUZ_ACERTO_FINAL"),
                           QStringLiteral("  FROM ORBEX_PEC.ADIANTAMENTO_COMPRA_GADO A"),
                           QStringLiteral(" WHERE A.ID_ORDEM_COMPRA_GADO = :ID_ORDEM_COMPRA_GADO"),
                           QStringLiteral(" ORDER BY A.ID_ADIANTAMENTO_COMPRA_GADO")};
    Q_TempAdiantamentoNotaEntrada.Name = QStringLiteral("Q_TempAdiantamentoNotaEntrada");
    Q_TempAdiantamentoNotaEntrada.SQL = {
        QStringLiteral("SELECT /*PRG# 3321*/ T.* FROM ORBEX_PEC.TEMP_ADIANTAMENTO_NOTA_ENTRADA T"),
        QStringLiteral(" WHERE T.ID_ORDEM_COMPRA_GADO = :id_ordem_compra_gado"),
    };
    Q_TempAdiantamentoNotaEntrada.CachedUpdates = true;
    CriaConsultasCalculo();
    CriaConsultasAbas();
}

void TF_ItemFaturamentoDetalhe::CriaConsultasCalculo() {
    Q_CalculaAcerto.Name = QStringLiteral("Q_CalculaAcerto");
    Q_CalculaAcerto.SQL = SqlCalculaAcerto();
    Q_ForaDoEstado.Name = QStringLiteral("Q_ForaDoEstado");
    Q_ForaDoEstado.SQL = SqlForaDoEstado();
    Q_CalculaSubTotal.Name = QStringLiteral("Q_CalculaSubTotal");
    Q_CalculaSubTotal.SQL = SqlCalculaSubTotal();
    Q_CalculaSubTotalBonus.Name = QStringLiteral("Q_CalculaSubTotalBonus");
    Q_CalculaSubTotalBonus.SQL = SqlCalculaSubTotalBonus();
    Q_Bonus.Name = QStringLiteral("Q_Bonus");
    Q_Bonus.SQL = SqlBonus();
    Q_Quantidade_Itens.Name = QStringLiteral("Q_Quantidade_Itens");
    Q_Quantidade_Itens.SQL = SqlQuantidadeItens();
}

void TF_ItemFaturamentoDetalhe::CriaConsultasAbas() {
    Q_AdiantamentosNotaEntrada.Name = QStringLiteral("Q_AdiantamentosNotaEntrada");
    Q_AdiantamentosNotaEntrada.SQL = {
        QStringLiteral("SELECT /*PRG# 3331*/ ANE.*, CASE WHEN NVL(ANE.SEQUENCIAL_TITULO_PAGAR, 0) = 0"),
        QStringLiteral("       THEN 'Adiantamento' ELSE 'Título' END TIPO, E.CODIGO_EMPENHO || ' - ' || E.DESCRICAO CONTA_CONTABIL"),
        QStringLiteral("  FROM ORBEX_PEC.ADIANTAMENTO_NOTA_ENTRADA ANE"),
        QStringLiteral("  LEFT JOIN ORBEX_GER.EMPENHO E ON E.CODIGO_EMPENHO = ANE.CODIGO_EMPENHO"),
        QStringLiteral(" WHERE ANE.SEQUENCIAL_NOTA_ENTRADA = :sequencial_nota_entrada"),
        QStringLiteral(" ORDER BY ANE.ID_ADIANTAMENTO_NOTA_ENTRADA"),
    };
    Q_VerificaAdiantamento.Name = QStringLiteral("Q_VerificaAdiantamento");
    Q_VerificaAdiantamento.SQL = SqlAdiantamentosEmAberto(true);
    Q_OcorrenciaAcerto.Name = QStringLiteral("Q_OcorrenciaAcerto");
    Q_OcorrenciaAcerto.SQL = {
        QStringLiteral("SELECT /*PRG# 3331*/ OA.*, O.DESCRICAO, O.TIPO"),
        QStringLiteral("  FROM ORBEX_PEC.OCORRENCIA_ACERTO OA"),
        QStringLiteral("  LEFT JOIN ORBEX_PEC.OCORRENCIA O ON O.CODIGO_OCORRENCIA = OA.CODIGO_OCORRENCIA"),
        QStringLiteral(" WHERE OA.ID_ACERTO = :ID_ACERTO"),
        QStringLiteral("   AND (NVL(:ID_ACERTO_NOTA_FISCAL, 0) = 0 OR OA.ID_ACERTO_NOTA_FISCAL IS NULL"),
        QStringLiteral("        OR OA.ID_ACERTO_NOTA_FISCAL = :ID_ACERTO_NOTA_FISCAL)"),
        QStringLiteral(" ORDER BY OA.ID_OCORRENCIA_ACERTO"),
    };
    CriaConsultaDevolucao();
    Q_DevolucaoFinanceiraDefault.Name = QStringLiteral("Q_DevolucaoFinanceiraDefault");
    Q_DevolucaoFinanceiraDefault.SQL = {
        QStringLiteral("SELECT /*PRG# 3331*/ V.CODIGO, V.DESCRICAO"),
        QStringLiteral("  FROM ORBEX_MAT.V_DEVOLUCAO_FINANCEIRA_DEFAULT V"),
        QStringLiteral("  LEFT JOIN ORBEX_MAT.PARAMETRO_MATERIAIS PM ON PM.CODIGO_EMPRESA = :CODIGO_EMPRESA"),
        QStringLiteral(" WHERE (V.CODIGO = 'AB' AND NVL(PM.ABATIMENTO_TITULO_DEVOLUCAO, 0) = 1)"),
        QStringLiteral("    OR (V.CODIGO = 'AD' AND NVL(PM.GERA_ADIANTAMENTO_DEVOLUCAO, 0) = 1)"),
        QStringLiteral("    OR (V.CODIGO = 'TR' AND NVL(PM.GERAR_TITULO_RECEBER, 0) = 1)"),
        QStringLiteral("    OR (V.CODIGO = 'OC' AND NVL(PM.GERAR_OCORRENCIA, 0) = 1)"),
        QStringLiteral("    OR V.CODIGO = :CODIGO"),
    };
    Q_AcertoNotaFiscal.Name = QStringLiteral("Q_AcertoNotaFiscal");
    Q_AcertoNotaFiscal.SQL = {
        QStringLiteral("SELECT /*PRG# 3331*/ ANF.ID_ACERTO_NOTA_FISCAL, ANF.ID_ACERTO, ANF.TIPO_NOTA, ANF.ID_NOTA_FISCAL_PRODUTOR,"),
        QStringLiteral("       ANF.NUMERO_NOTA, ANF.SERIE, ANF.ESPECIE, NVL(ANF.MODELO_DOCUMENTO_FISCAL, 4) MODELO_DOCUMENTO_FISCAL,"),
        QStringLiteral("       ANF.CHAVE_ACESSO, ANF.VALOR, ANF.BASE_ICMS, ANF.ALIQUOTA_ICMS, ANF.DATA_EMISSAO, ANF.DATA_ENTRADA,"),
        QStringLiteral("       ANF.CATEGORIA_NOTA_PROPRIA, ANF.CATEGORIA_COMPLEMENTO, ANF.OBSERVACAO_NFE, ANF.SEQUENCIAL_NOTA_ENTRADA,"),
        QStringLiteral("       C1.DESCRICAO DESCRICAO_CATEGORIA, C2.DESCRICAO DESC_CATEGORIA_COMPLEMENTO,"),
        QStringLiteral("       CASE WHEN ANF.TIPO_NOTA = 'C' THEN 1 ELSE 0 END COMPLEMENTO,"),
        QStringLiteral("       CASE NF.SITUACAO WHEN 'D' THEN 'Digitação' WHEN 'A' THEN 'Autorizada' WHEN 'C' THEN 'Cancelada'"),
        QStringLiteral("                        WHEN 'G' THEN 'Denegada' ELSE 'Processamento' END SITUACAO,"),
        QStringLiteral("       CASE ANF.TIPO_NOTA WHEN 'J' THEN 'Terceiro' WHEN 'C' THEN 'Terceiro Complemento'"),
        QStringLiteral("                          WHEN 'P' THEN 'Própria' END TIPO_NOTA_DESCRICAO"),
        QStringLiteral("  FROM ORBEX_PEC.ACERTO_NOTA_FISCAL ANF"),
        QStringLiteral("  JOIN ORBEX_MAT.NOTA_ENTRADA NE ON NE.SEQUENCIAL_NOTA_ENTRADA = ANF.SEQUENCIAL_NOTA_ENTRADA"),
        QStringLiteral("  JOIN ORBEX_NFE.NOTA_FISCAL NF ON NF.ID_NOTA_FISCAL = NE.ID_NOTA_FISCAL"),
        QStringLiteral("  LEFT JOIN ORBEX_MAT.CATEGORIA_NOTA_ENTRADA C1 ON C1.SEQUENCIAL_CATEGORIA_ENTRADA = ANF.CATEGORIA_NOTA_PROPRIA"),
        QStringLiteral("  LEFT JOIN ORBEX_MAT.CATEGORIA_NOTA_ENTRADA C2 ON C2.SEQUENCIAL_CATEGORIA_ENTRADA = ANF.CATEGORIA_COMPLEMENTO"),
        QStringLiteral(" WHERE ANF.ID_ACERTO = :id_acerto"),
        QStringLiteral(" ORDER BY ANF.ID_ACERTO_NOTA_FISCAL"),
    };
    Q_NotaFiscalProdutor.Name = QStringLiteral("Q_NotaFiscalProdutor");
    Q_NotaFiscalProdutor.SQL = {
        QStringLiteral("SELECT /*PRG# 3331*/ NFP.ID_NOTA_FISCAL_PRODUTOR, NFP.NUMERO_NOTA_FISCAL_PRODUTOR, NFP.SERIE,"),
        QStringLiteral("       TRUNC(NFP.DATA_EMISSAO) DATA_EMISSAO, NFP.VALOR_TOTAL, NFP.BASE_CALCULO_ICMS, NFP.ALIQUOTA_ICMS,"),
        QStringLiteral("       NFP.VALOR_ICMS, NFP.CHAVE_ACESSO"),
        QStringLiteral("  FROM ORBEX_PEC.NOTA_FISCAL_PRODUTOR NFP"),
        QStringLiteral(" WHERE NFP.ID_ACERTO = :id_acerto"),
        QStringLiteral(" ORDER BY NFP.NUMERO_NOTA_FISCAL_PRODUTOR"),
    };
    Q_NotaEntrada.Name = QStringLiteral("Q_NotaEntrada");
    Q_NotaEntrada.SQL = {QStringLiteral("SELECT /*PRG# 3331*/ NVL(DESCONTO_TFSA, 0) DESCONTO_TFSA FROM ORBEX_MAT.NOTA_ENTRADA"),
                         QStringLiteral(" WHERE SEQUENCIAL_NOTA_ENTRADA = :sequencial_nota_entrada")};
    Q_ValidaExistenciaFormaPagamento.Name = QStringLiteral("Q_ValidaExistenciaFormaPagamento");
    Q_ValidaExistenciaFormaPagamento.SQL = {
        QStringLiteral("SELECT /*PRG# 3331*/ ID_ACERTO_FORMA_PAGAMENTO FROM ORBEX_PEC.ACERTO_FORMA_PAGAMENTO"),
        QStringLiteral(" WHERE SEQUENCIAL_TITULO_PAGAR = :SEQUENCIAL_TITULO_PAGAR"),
    };
}

void TF_ItemFaturamentoDetalhe::Liga() {
    db::DataSource* acerto = &detalhe_.DS_Acerto;
    for (ui::TDBEdit* edit : {DBEdit1, DBEdit2, DBEdit3, DBEdit4, DBEdit5, DBEdit6}) edit->SetDataSource(acerto);
    AdrockDBDateTimeEdit1->SetDataSource(acerto);
    AdrockDBDateTimeEdit2->SetDataSource(acerto);
    for (ui::TDBText* texto : {DBText8, DBText9, txtValorNegociado, txtIcmOrigem, txtBonusQualidade, txtBonusFidelidade,
                               txtIncentivoPrecoce, txtCustoTotal, txtFunrural, txtAliquotaFunrural, txtFundeIndra,
                               txtAliqFundeindra, txtFundesa, txtTotalLiquido, txtAdiantamento, txtTotalPagar})
        texto->SetDataSource(acerto);
    cmbDevolucaoFinanceiraDefault->SetListSource(&DS_DevolucaoFinanceiraDefault);
    cmbDevolucaoFinanceiraDefault->SetKeyField(QStringLiteral("CODIGO"));
    cmbDevolucaoFinanceiraDefault->SetListField(QStringLiteral("DESCRICAO"));
    cmbDevolucaoFinanceiraDefault->SetDataSource(acerto);
    cmbDevolucaoFinanceiraDefault->SetDataField(QStringLiteral("DEVOLUCAO_FINANCEIRA"));
    cxGrid1->SetDataSource(&DS_AcertoNotaFiscal);
    cxGrid2->SetDataSource(&DsNotaFiscalProdutor);
    DBGrid1->SetDataSource(&DS_LotesAbatidos);
    DBGrid3->SetDataSource(&DsAdiantamentosNotaEntrada);
    DBGrid4->SetDataSource(&DsOcorrenciaAcerto);
    DBGrid5->SetDataSource(&DsDevolucao);

    OnCloseQuery = [this](ui::TObject* s, bool& c) { FormCloseQuery(s, c); };
    SpeedButton12->OnClick = [this](ui::TObject* s) { SpeedButton12Click(s); };
    SpeedButton9->OnClick = [this](ui::TObject* s) { SpeedButton9Click(s); };
    DBEdit1->OnExit = [this](ui::TObject* s) { DBEdit1Exit(s); };
    DBEdit2->OnExit = [this](ui::TObject* s) { DBEdit2Exit(s); };
    DBEdit1->OnKeyDown = [this](ui::TObject* s, int& k, ui::TShiftState sh) { DBEdit1KeyDown(s, k, sh); };
    DBEdit2->OnKeyDown = [this](ui::TObject* s, int& k, ui::TShiftState sh) { DBEdit2KeyDown(s, k, sh); };
    DBEdit3->OnEnter = [this](ui::TObject* s) { DBEdit3Enter(s); };
    DBEdit4->OnEnter = [this](ui::TObject* s) { DBEdit3Enter(s); };
    DBEdit5->OnEnter = [this](ui::TObject* s) { DBEdit3Enter(s); };
    AdrockDBDateTimeEdit2->OnEnter = [this](ui::TObject* s) { DBEdit3Enter(s); };
    SpeedButton4->OnClick = [this](ui::TObject* s) { SpeedButton4Click(s); };
    Adiciona2->OnClick = [this](ui::TObject* s) { SpeedButton4Click(s); };
    SpeedButton6->OnClick = [this](ui::TObject* s) { SpeedButton6Click(s); };
    Exclui2->OnClick = [this](ui::TObject* s) { SpeedButton6Click(s); };
    B_CalcularTFSA->OnClick = [this](ui::TObject* s) { B_CalcularTFSAClick(s); };
    btnFundepec->OnClick = [this](ui::TObject* s) { btnFundepecClick(s); };
    CheckBox2->OnClick = [this](ui::TObject* s) { CheckBox2Click(s); };
    // The editors of payment lines, advances, occurrences, returns and invoices come
    // with later versions of the module; their rows are listed meanwhile.
    for (ui::TSpeedButton* botao : {SpeedButton11})
        botao->OnClick = [this](ui::TObject*) { AindaNaoDisponivel(); };
    // The payment lines: their dataset, rules and editor, on the invoice line selected.
    FormaPagamento = std::make_unique<TAcertoFormaPagamento>(HostDoFaturamento(
        detalhe_, Q_AcertoNotaFiscal, [this] { return AcertoEncerradoAlterado(); },
        [this] { return ExisteDevolucao(Acerto().FieldByName(QStringLiteral("ID_ACERTO")).AsFloat()); }));
    FormaPagamento->ConfiguraGrade(DBGrid2);
    FormaPagamento->LigaBotoes(this, SpeedButton1, SpeedButton5, SpeedButton2, Adiciona1, Modifica1, Exclui1);
    Q_LotesAbatidos.AfterOpen = [this](db::DataSet& d) { Q_LotesAbatidosAfterOpen(d); };
    Q_Devolucao.AfterScroll = [this](db::DataSet& d) { Q_DevolucaoAfterScroll(d); };
    Q_AcertoNotaFiscal.BeforeOpen = [this](db::DataSet& d) { Q_AcertoNotaFiscalBeforeOpen(d); };
    Q_AcertoNotaFiscal.AfterOpen = [this](db::DataSet& d) { Q_AcertoNotaFiscalAfterOpen(d); };
    Q_NotaFiscalProdutor.AfterOpen = [this](db::DataSet& d) { Q_NotaFiscalProdutorAfterOpen(d); };
    Q_OcorrenciaAcerto.BeforeOpen = [this](db::DataSet& d) { Q_OcorrenciaAcertoBeforeOpen(d); };
    LigaNotasFiscais();
    LigaAdiantamentosOcorrencias();
    LigaDevolucoes();
}

void TF_ItemFaturamentoDetalhe::AindaNaoDisponivel() {
    if (AcertoEncerradoAlterado()) db::Abort();
    ui::MessageDlg(QStringLiteral("Esta operação do Detalhe do Acerto ainda não está disponível nesta versão do módulo."),
                   ui::MsgDlgType::Information, ui::mbOK);
}

// ---------------------------------------------------------------------------------------
// Showing and closing.

void TF_ItemFaturamentoDetalhe::FormShow(ui::TObject* Sender) {
    db::Query& a = Acerto();
    // 1.
    TCF_ItemFaturamentoDetalhe::FormShow(Sender);
    detalhe_.DetalheAcerto = this;
    possuiLotes = 0;
    // The settlement list set its display formats after these controls had read the
    // row; they read it again so the values show as formatted.
    for (ui::TDBText* texto : {DBText8, DBText9, txtValorNegociado, txtIcmOrigem, txtBonusQualidade, txtBonusFidelidade,
                               txtIncentivoPrecoce, txtCustoTotal, txtFunrural, txtAliquotaFunrural, txtFundeIndra,
                               txtAliqFundeindra, txtFundesa, txtTotalLiquido, txtAdiantamento, txtTotalPagar})
        texto->SetDataField(texto->DataField());
    // 2.
    reabreItem(Q_DevolucaoFinanceiraDefault,
           {{"CODIGO_EMPRESA", Empresa()},
            {"CODIGO", a.FieldByName(QStringLiteral("DEVOLUCAO_FINANCEIRA")).IsNull()
                           ? QVariant(QStringLiteral("SD"))
                           : a.FieldByName(QStringLiteral("DEVOLUCAO_FINANCEIRA")).Value()}});
    // 3.
    const int pj = static_cast<int>(a.FieldByName(QStringLiteral("ACERTO_PESSOA_JURIDICA")).AsInteger());
    pnlDevolucaoFinanceira->SetVisible(
        pj == 1 || (pj == 0 && campoItem(detalhe_.Q_Parametros, "SOMA_DEVOLUCAO_NOTA_ENTRADA") == 1));
    // 4.
    if (campoItem(detalhe_.Q_Parametros, "TFSA_UTILIZA") != 1) {
        B_CalcularTFSA->SetVisible(false);
    } else {
        B_CalcularTFSA->SetVisible(true);
        reabreItem(Q_NotaEntrada, {{"sequencial_nota_entrada", a.FieldByName(QStringLiteral("SEQUENCIAL_NOTA_ENTRADA")).Value()}});
        B_CalcularTFSA->SetCaption(campoItem(Q_NotaEntrada, "DESCONTO_TFSA") <= 0 ? QStringLiteral("Calcular &TFSA")
                                                                               : QStringLiteral("Desfazer &TFSA"));
    }
    // 5.
    reabreItem(Q_ContaLotesAbatidos, {{"ID_ACERTO", a.FieldByName(QStringLiteral("ID_ACERTO")).Value()}});
    detalhe_.conta_lotes = campoItem(Q_ContaLotesAbatidos, "QUANTIDADE");
    gravouJustificativa = false;
    // 7. (The hidden shortcut of step 6 is not part of this module.)
    const QVariant idAcerto = a.FieldByName(QStringLiteral("ID_ACERTO")).Value();
    Q_AcertoNotaFiscal.Close();
    Q_AcertoNotaFiscal.Open();
    reabreItem(Q_NotaFiscalProdutor, {{"id_acerto", idAcerto}});
    reabreItem(Q_AdiantamentosNotaEntrada,
           {{"sequencial_nota_entrada", Q_AcertoNotaFiscal.IsEmpty()
                                            ? QVariant()
                                            : Q_AcertoNotaFiscal.FieldByName(QStringLiteral("SEQUENCIAL_NOTA_ENTRADA")).Value()}});
    reabreItem(Q_Devolucao, {{"ID_ACERTO", idAcerto}});
    reabreItem(Q_LotesAbatidos, {{"ID_ACERTO", idAcerto}});
    // 8.
    TabSheet6->SetTabVisible(pj == 0);
    SpeedButton4->SetEnabled(TemLotes());
    SpeedButton6->SetEnabled(TemLotes());
    // 9.
    if (a.FieldByName(QStringLiteral("ENCERRADO")).AsInteger() != 1 || Inserindo()) {
        if (a.FieldByName(QStringLiteral("SITUACAO")).AsString() != QLatin1String("C")) {
            HabilitaBotoesAcerto(true);
            B_CalcularTFSA->SetEnabled(TemLotes());
        } else {
            HabilitaBotoesAcerto(false);
        }
    } else {
        HabilitaBotoesAcerto(false);
    }
    // 10.
    PageControl1->SetActivePage(TabSheet1);
    // 11.
    HabilitaCamposNota(detalhe_.CheckBox1->Checked());
    Label4->SetCaption(QString::number(detalhe_.BuscaAliquotaFunrural()));
    // 12.
    novoAcerto_ = Inserindo();
    if (Inserindo()) {
        ZeraResultados();
        detalhe_.exclusao = 0;
    } else {
        subtotal = a.FieldByName(QStringLiteral("VALOR_BRUTO")).AsFloat();
        subtotal_nota = subtotal - a.FieldByName(QStringLiteral("ICMS_ORIGEM")).AsFloat();
        aliquota_funrural = a.FieldByName(QStringLiteral("ALIQUOTA_FUNRURAL")).AsFloat();
        desconto = a.FieldByName(QStringLiteral("VALOR_FUNRURAL")).AsFloat();
        total_liquido = a.FieldByName(QStringLiteral("VALOR_LIQUIDO")).AsFloat();
    }
    // 13.
    reabreItem(Q_TipoEntidade, {{"CODIGO_TIPO_POPRIETARIO", 5}});
    AtivaQuery();
    AbrePagamentos();
    Q_OcorrenciaAcerto.Close();
    Q_OcorrenciaAcerto.Open();
    reabreItem(Q_Adiantamentos, {{"ID_ORDEM_COMPRA_GADO", Ordem()}});
    reabreItem(Q_TempAdiantamentoNotaEntrada, {{"id_ordem_compra_gado", Ordem()}});
    deduz_adiantamento = campoItem(Q_TempAdiantamentoNotaEntrada, "DEDUZ_ACERTO");
    // 14.
    if (Inserindo()) {
        reabreItem(Q_ContaEntidade, {{"id_ordem_compra_gado", Ordem()},
                                 {"id_tipo_entidade", Q_TipoEntidade.IsEmpty() ? QVariant()
                                                                               : Q_TipoEntidade.FieldByName(QStringLiteral("Proprietario")).Value()}});
        if (campoItem(Q_ContaEntidade, "QTDE") == 1) {
            a.FieldByName(QStringLiteral("CODIGO_ENTIDADE")).SetValue(Q_ContaEntidade.FieldByName(QStringLiteral("CODIGO_ENTIDADE")).Value());
            DBEdit1Exit(DBEdit1);
        }
        reabreItem(Q_Entidade, {{"CODIGO_ENTIDADE", a.FieldByName(QStringLiteral("CODIGO_ENTIDADE")).Value()}});
        reabreItem(Q_ContaPropriedade,
               {{"id_entidade", Q_Entidade.IsEmpty() ? QVariant() : Q_Entidade.FieldByName(QStringLiteral("ID_ENTIDADE")).Value()},
                {"id_ordem_compra_gado", Ordem()}});
        if (campoItem(Q_ContaPropriedade, "QTDE") == 1) {
            a.FieldByName(QStringLiteral("ID_PROPRIEDADE_RURAL"))
                .SetValue(Q_ContaPropriedade.FieldByName(QStringLiteral("ID_PROPRIEDADE_RURAL")).Value());
            if (pj == 0)
                VinculaNotasProdutorAcerto(a.FieldByName(QStringLiteral("ID_PROPRIEDADE_RURAL")).AsFloat(), 0,
                                           a.FieldByName(QStringLiteral("ID_ACERTO")).AsFloat(), Ordem().toDouble());
            PageControl2->SetActivePage(TabSheet5);
            DBEdit2Exit(DBEdit2);
        }
    }
    // 15.
    if (a.State() == db::DataSetState::Edit && !novoAcerto_)
        reabreItem(Q_Entidade, {{"CODIGO_ENTIDADE", a.FieldByName(QStringLiteral("CODIGO_ENTIDADE")).Value()}});
    // 16.
    reabreItem(Q_Estado, {{"ID_PROPRIEDADE_RURAL", a.FieldByName(QStringLiteral("ID_PROPRIEDADE_RURAL")).Value()}});
    if (a.State() == db::DataSetState::Edit && !novoAcerto_) {
        detalhe_.desconto_pf = a.FieldByName(QStringLiteral("VALOR_DESPESAS")).AsFloat();
        detalhe_.adiantamento = a.FieldByName(QStringLiteral("VALOR_ADIANTAMENTO")).AsFloat();
    }
    Label4->SetCaption(QString::number(detalhe_.BuscaAliquotaFunrural()));
    // 17.
    for (ui::TControl* c : std::initializer_list<ui::TControl*>{CheckBox2, Edit1, Edit2, Edit3, Edit4, Edit5, Edit6, NumEdit1,
                                                                NumEdit2, Label19, Label20, Label21, Label22, Label23,
                                                                Label24, Label25, Label26})
        c->SetVisible(false);
    // 18.
    if (a.FieldByName(QStringLiteral("ACERTO_PESSOA_JURIDICA")).AsInteger() != 0) {
        Panel5->SetVisible(true);
        PageControl1->SetTop(220);
        PageControl1->SetHeight(131);
    } else {
        Panel5->SetVisible(false);
        PageControl1->SetTop(104);
        PageControl1->SetHeight(247);
    }
    // 19.
    if (TemLotes()) possuiLotes = 1;
    // 20.
    {
        db::Query q(db::Data_Base());
        q.SQL = {QStringLiteral("SELECT /*PRG# 3331*/ GERA_FINANCEIRO FROM ORBEX_PEC.PARAMETROS_NATUREZA_OPERACAO"),
                 QStringLiteral(" WHERE CODIGO_EMPRESA = :p_codigo_empresa"),
                 QStringLiteral("   AND SEQUENCIAL_CATEGORIA_ENTRADA = :p_sequencial_categoria_entrada")};
        q.ParamByName(QStringLiteral("p_codigo_empresa")).SetValue(Empresa());
        q.ParamByName(QStringLiteral("p_sequencial_categoria_entrada"))
            .SetValue(detalhe_.edtCategoriaEntrada->IsEmpty() ? QVariant() : QVariant(detalhe_.edtCategoriaEntrada->Value()));
        q.Open();
        geraFinanceiro = q.IsEmpty() ? 1 : static_cast<int>(q.FieldByName(QStringLiteral("GERA_FINANCEIRO")).AsInteger());
    }
    pnlDesabilitaFinanceiro->SetVisible(geraFinanceiro != 1);
    for (ui::TTabSheet* aba : {TabSheet1, TabSheet2, TabSheet3, TabSheet4}) aba->SetEnabled(geraFinanceiro == 1);
    // 21.
    if (!B_CalcularTFSA->Visible()) btnFundepec->SetTop(B_CalcularTFSA->Top());
    habilitaTxtTotais();
}

void TF_ItemFaturamentoDetalhe::FormCloseQuery(ui::TObject*, bool& CanClose) {
    db::Query& a = Acerto();
    const double idAcerto = a.FieldByName(QStringLiteral("ID_ACERTO")).AsFloat();
    // 1.
    db::Query armazenado(db::Data_Base());
    armazenado.SQL = {QStringLiteral("SELECT /*PRG# 3331*/ NVL(VALOR_BRUTO, 0) VALOR_BRUTO FROM ORBEX_PEC.ACERTO"),
                      QStringLiteral(" WHERE ID_ACERTO = :ID_ACERTO")};
    armazenado.ParamByName(QStringLiteral("ID_ACERTO")).SetAsFloat(idAcerto);
    armazenado.Open();
    const double valorBruto = campoItem(armazenado, "VALOR_BRUTO");
    if (a.FieldByName(QStringLiteral("ACERTO_PESSOA_JURIDICA")).AsInteger() == 1) {
        const double totalPJ = detalhe_.TotalNotasPessoaJuridica(idAcerto);
        if (valorBruto > 0 && valorBruto < totalPJ) {
            const double devolvido = detalhe_.ValorDevolucaoAcerto(idAcerto);
            const double destacado = ValorFunruralDestacado(idAcerto);
            if (Redonda(2, totalPJ - devolvido) != Redonda(2, valorBruto + destacado)) {
                CanClose = false;
                if (!forms::EmEdicao(a)) a.Edit();
                auto f = [](double v) { return db::FormatFloat(QStringLiteral("#,##0.00"), v); };
                avisoItem(QStringLiteral("Atenção!\rValor da Devolução Divergente!\r\rValor NF Pessoa Jurídica(+): ") + f(totalPJ) +
                          QStringLiteral("\r") + QStringLiteral("Valor Bruto do Acerto(-):") + f(valorBruto + destacado) +
                          QStringLiteral("\r") + QStringLiteral("Valor Devolvido(-): ") + f(devolvido) + QStringLiteral("\r") +
                          QStringLiteral("Valor Divergente:") + f(totalPJ - devolvido - valorBruto - destacado) +
                          QStringLiteral("\r") + QStringLiteral("\r") + QStringLiteral("Por favor ajuste o valor da Devolução."));
                return;
            }
        }
    }
    // 2.
    CanClose = detalhe_.ValidaValorTitulosPagar(idAcerto, 1);
    // 3.
    reabreItem(Q_VerificaAdiantamento,
               {{"ID_ORDEM_COMPRA_GADO", Ordem()},
                {"codigo_fornecedor", FornecedorPecuarista(detalhe_.Principal().MainTable.FieldByName(QStringLiteral("Código Pecuarista")).Value())},
                {"codigo_empresa", Empresa()},
                {"DATA_ENTRADA_NOTA", a.FieldByName(QStringLiteral("DATA_ENTRADA")).Value()}});
    if (!Q_VerificaAdiantamento.IsEmpty() && a.FieldByName(QStringLiteral("VALOR_LIQUIDO")).AsFloat() > 0 &&
        a.FieldByName(QStringLiteral("ENCERRADO")).AsInteger() == 0) {
        if (ui::MessageBox(QStringLiteral("Atenção!\r\nExistem adiantamentos pendentes que não foram incluídos no acerto. Deseja continuar?"),
                           QStringLiteral("Atenção!"), ui::MB_ICONWARNING | ui::MB_YESNO) == ui::IDYES) {
            auto* justificativa = ui::Create<TF_ItemFaturamentoDetalheJustificativaAdiantamento>(this);
            const std::unique_ptr<ui::TForm, void (*)(ui::TForm*)> libera(justificativa, [](ui::TForm* f) { f->Free(); });
            justificativa->ShowModal();
            CanClose = gravouJustificativa;
        } else {
            CanClose = false;
            if (!forms::EmEdicao(a)) a.Edit();
        }
    }
}

void TF_ItemFaturamentoDetalhe::FormClose(ui::TObject*, ui::TCloseAction&) {
    // The base editor's unsaved-changes question is not asked: every change of this
    // form was written by its own statements.
    detalhe_.adiantamento = 0;
    detalhe_.adiantamento_compra = 0;
    for (db::Query* q : {&Q_OcorrenciaAcerto, &Q_Devolucao})
        if (forms::EmEdicao(*q)) q->Post();
    if (possuiLotes == 1) {
        AtivaQuery();
        if (!TemLotes()) detalhe_.SpeedButton6->Click();
    }
    if (detalhe_.DetalheAcerto == this) detalhe_.DetalheAcerto = nullptr;
}

// ---------------------------------------------------------------------------------------
// Header.

void TF_ItemFaturamentoDetalhe::SpeedButton12Click(ui::TObject*) {
    if (DBEdit1->CanFocus()) DBEdit1->SetFocus();
    const QString tipo = Q_TipoEntidade.IsEmpty() ? QStringLiteral("0") : chaveItem(Q_TipoEntidade.FieldByName(QStringLiteral("Proprietario")).Value());
    const QVariant codigo = F_PesquisaGlobal5->Open(
        QStringLiteral("SELECT /*PRG# 3331*/ DISTINCT E.CODIGO_ENTIDADE \"Entidade\", E.NOME \"Nome\", E.CPF_CNPJ"
                       "  FROM ORBEX_VEN.ENTIDADE E, ORBEX_VEN.RELACIONAMENTO_ENTIDADE RE, ORBEX_PEC.NOTA_FISCAL_PRODUTOR NFP"
                       " WHERE RE.ID_ENTIDADE = E.ID_ENTIDADE AND NFP.ID_ENTIDADE = E.ID_ENTIDADE"
                       "   AND RE.ID_TIPO_ENTIDADE = %1 AND NFP.ID_ORDEM_COMPRA_GADO = %2")
            .arg(tipo, chaveItem(Ordem())),
        1, 2, 3, pgWordSearch);
    if (codigo.isNull()) return;
    Acerto().FieldByName(QStringLiteral("CODIGO_ENTIDADE")).SetValue(codigo);
    DBEdit1Exit(DBEdit1);
}

void TF_ItemFaturamentoDetalhe::SpeedButton9Click(ui::TObject*) {
    db::Query& a = Acerto();
    reabreItem(Q_Entidade, {{"CODIGO_ENTIDADE", a.FieldByName(QStringLiteral("CODIGO_ENTIDADE")).Value()}});
    if (DBEdit2->CanFocus()) DBEdit2->SetFocus();
    const QString entidade = Q_Entidade.IsEmpty() ? QStringLiteral("0") : chaveItem(Q_Entidade.FieldByName(QStringLiteral("ID_ENTIDADE")).Value());
    const QVariant propriedade = F_PesquisaGlobal5->Open(
        QStringLiteral("SELECT /*PRG# 3331*/ DISTINCT PR.ID_PROPRIEDADE_RURAL \"Propriedade Rural\", PR.DESCRICAO \"Descrição\","
                       "       PR.CEP \"Cep\", PR.CNPJ_PROPRIEDADE \"CNPJ\", PR.ENDERECO || ' ' || PR.NUMERO \"Endereço\","
                       "       PR.TELEFONE \"Telefone\""
                       "  FROM ORBEX_PEC.PROPRIEDADE_RURAL PR, ORBEX_PEC.NOTA_FISCAL_PRODUTOR NFP"
                       " WHERE NFP.ID_PROPRIEDADE_RURAL = PR.ID_PROPRIEDADE_RURAL"
                       "   AND NFP.ID_ENTIDADE = %1 AND NFP.ID_ORDEM_COMPRA_GADO = %2")
            .arg(entidade, chaveItem(Ordem())),
        1, 2, 1, pgWordSearch);
    if (propriedade.isNull()) return;
    a.FieldByName(QStringLiteral("ID_PROPRIEDADE_RURAL")).SetValue(propriedade);
    DBEdit2Exit(DBEdit2);
}

void TF_ItemFaturamentoDetalhe::DBEdit1Exit(ui::TObject*) {
    db::Query& a = Acerto();
    const db::Field& codigo = a.FieldByName(QStringLiteral("CODIGO_ENTIDADE"));
    if (codigo.IsNull() || codigo.AsFloat() == 0) return;
    a.FieldByName(QStringLiteral("PROPRIETARIO"))
        .SetValue(BuscaCampo(QStringLiteral("ORBEX_VEN.ENTIDADE"), QStringLiteral("NOME"), QStringLiteral("CODIGO_ENTIDADE"), {},
                             codigo.Value()));
}

void TF_ItemFaturamentoDetalhe::DBEdit2Exit(ui::TObject*) {
    db::Query& a = Acerto();
    a.FieldByName(QStringLiteral("DESCRICAO"))
        .SetValue(BuscaCampo(QStringLiteral("ORBEX_PEC.PROPRIEDADE_RURAL"), QStringLiteral("DESCRICAO"),
                             QStringLiteral("ID_PROPRIEDADE_RURAL"), {}, a.FieldByName(QStringLiteral("ID_PROPRIEDADE_RURAL")).Value()));
    SpeedButton4->SetEnabled(true);
    SpeedButton6->SetEnabled(true);
    reabreItem(Q_ContaPropriedade,
           {{"id_entidade", Q_Entidade.IsEmpty() ? QVariant() : Q_Entidade.FieldByName(QStringLiteral("ID_ENTIDADE")).Value()},
            {"id_ordem_compra_gado", Ordem()}});
    if (campoItem(Q_ContaPropriedade, "QTDE") > 1 && a.FieldByName(QStringLiteral("ACERTO_PESSOA_JURIDICA")).AsInteger() == 0)
        VinculaNotasProdutorAcerto(a.FieldByName(QStringLiteral("ID_PROPRIEDADE_RURAL")).AsFloat(), 0,
                                   a.FieldByName(QStringLiteral("ID_ACERTO")).AsFloat(), Ordem().toDouble());
    reabreItem(Q_Estado, {{"ID_PROPRIEDADE_RURAL", a.FieldByName(QStringLiteral("ID_PROPRIEDADE_RURAL")).Value()}});
    // A new settlement saves its header as soon as its producer invoices are linked,
    // so "new" is this showing's, not the row's state.
    if (novoAcerto_ && !TemLotes()) {
        reabreItem(Q_ContaLotes, {{"ID_PROPRIEDADE_RURAL", a.FieldByName(QStringLiteral("ID_PROPRIEDADE_RURAL")).Value()},
                              {"ID_ORDEM_COMPRA_GADO", Ordem()}});
        if (campoItem(Q_ContaLotes, "QTDE") == 1 && !detalhe_.CheckBox1->Checked() &&
            (!TabSheet6->TabVisible() || !Q_NotaFiscalProdutor.IsEmpty()))
            SpeedButton4->Click();
    }
}

void TF_ItemFaturamentoDetalhe::DBEdit1KeyDown(ui::TObject*, int& Key, ui::TShiftState) {
    if (Key == ui::VK_F3) SpeedButton12->Click();
}

void TF_ItemFaturamentoDetalhe::DBEdit2KeyDown(ui::TObject*, int& Key, ui::TShiftState) {
    if (Key == ui::VK_F3) SpeedButton9->Click();
}

void TF_ItemFaturamentoDetalhe::DBEdit3Enter(ui::TObject*) { detalhe_.situacao_acerto = QStringLiteral("D"); }

void TF_ItemFaturamentoDetalhe::CheckBox2Click(ui::TObject*) { HabilitaCamposComplemento(CheckBox2->Checked()); }

void TF_ItemFaturamentoDetalhe::Q_LotesAbatidosAfterOpen(db::DataSet& DataSet) {
    DataSet.FieldByName(QStringLiteral("QUANTIDADE")).DisplayFormat = QStringLiteral("##,###");
    // Date, owner and property change only before the first batch and before the
    // incoming invoice exists.
    const bool livre = DataSet.IsEmpty() && Acerto().FieldByName(QStringLiteral("SEQUENCIAL_NOTA_ENTRADA")).AsFloat() <= 0;
    for (ui::TControl* c : std::initializer_list<ui::TControl*>{AdrockDBDateTimeEdit1, DBEdit1, DBEdit2, SpeedButton12, SpeedButton9})
        c->SetEnabled(livre);
}

void TF_ItemFaturamentoDetalhe::Q_DevolucaoAfterScroll(db::DataSet& DataSet) {
    const bool temDevolucao = DataSet.Active() && !DataSet.IsEmpty();
    cmbDevolucaoFinanceiraDefault->SetReadOnly(temDevolucao);
    cmbDevolucaoFinanceiraDefault->SetColor(temDevolucao ? ui::clBtnFace : ui::clWindow);
}

void TF_ItemFaturamentoDetalhe::Q_AcertoNotaFiscalBeforeOpen(db::DataSet&) {
    Q_AcertoNotaFiscal.ParamByName(QStringLiteral("id_acerto")).SetValue(Acerto().FieldByName(QStringLiteral("ID_ACERTO")).Value());
}

void TF_ItemFaturamentoDetalhe::Q_AcertoNotaFiscalAfterOpen(db::DataSet& DataSet) {
    DataSet.FieldByName(QStringLiteral("VALOR")).DisplayFormat = QStringLiteral("##,###,##0.00");
    DataSet.FieldByName(QStringLiteral("BASE_ICMS")).DisplayFormat = QStringLiteral("0.00");
    DataSet.FieldByName(QStringLiteral("ALIQUOTA_ICMS")).DisplayFormat = QStringLiteral("0.00");
    DataSet.FieldByName(QStringLiteral("NUMERO_NOTA")).DisplayFormat = QStringLiteral("0");
    DataSet.FieldByName(QStringLiteral("CHAVE_ACESSO")).EditMask =
        QStringLiteral("99-9999-99.999.999/9999-99-99-999-999999999-999999999-9;0;_");
    if (BuscaConfiguracao(QStringLiteral("CODIGO_PAIS_EMPRESA")).toInt() == 5860 && !detalhe_.Q_NotaEntradaParametro.IsEmpty())
        DataSet.FieldByName(QStringLiteral("NUMERO_NOTA")).DisplayFormat =
            detalhe_.Q_NotaEntradaParametro.FieldByName(QStringLiteral("MASCARA_NUMERO_DOCUMENTO")).AsString();
}

void TF_ItemFaturamentoDetalhe::Q_NotaFiscalProdutorAfterOpen(db::DataSet& DataSet) {
    for (const char* nome : {"BASE_CALCULO_ICMS", "ALIQUOTA_ICMS", "VALOR_TOTAL", "VALOR_ICMS"})
        DataSet.FieldByName(QString::fromLatin1(nome)).DisplayFormat = QStringLiteral("#,##0.00");
    DataSet.FieldByName(QStringLiteral("NUMERO_NOTA_FISCAL_PRODUTOR")).DisplayFormat = QStringLiteral("0");
}

void TF_ItemFaturamentoDetalhe::Q_OcorrenciaAcertoBeforeOpen(db::DataSet&) {
    Q_OcorrenciaAcerto.ParamByName(QStringLiteral("ID_ACERTO")).SetValue(Acerto().FieldByName(QStringLiteral("ID_ACERTO")).Value());
    Q_OcorrenciaAcerto.ParamByName(QStringLiteral("ID_ACERTO_NOTA_FISCAL"))
        .SetValue(Q_AcertoNotaFiscal.Active() && !Q_AcertoNotaFiscal.IsEmpty()
                      ? Q_AcertoNotaFiscal.FieldByName(QStringLiteral("ID_ACERTO_NOTA_FISCAL")).Value()
                      : QVariant(0.0));
}

// ---------------------------------------------------------------------------------------
// Operations.

void TF_ItemFaturamentoDetalhe::AtivaQuery() {
    reabreItem(Q_LotesAbatidos, {{"ID_ACERTO", Acerto().FieldByName(QStringLiteral("ID_ACERTO")).Value()}});
}

void TF_ItemFaturamentoDetalhe::habilitaTxtTotais() {
    const bool mostra = TemLotes();
    for (ui::TDBText* texto : {txtValorNegociado, txtIcmOrigem, txtBonusQualidade, txtBonusFidelidade, txtIncentivoPrecoce,
                               txtCustoTotal, txtAliquotaFunrural, txtAliqFundeindra, txtFunrural, txtFundeIndra, txtFundesa,
                               txtTotalLiquido, txtAdiantamento, txtTotalPagar})
        texto->SetVisible(mostra);
}

void TF_ItemFaturamentoDetalhe::HabilitaBotoesAcerto(bool Value) {
    for (ui::TSpeedButton* botao : {SpeedButton12, SpeedButton9, SpeedButton4, SpeedButton6, SpeedButton1, SpeedButton5,
                                    SpeedButton2, SpeedButton18, SpeedButton20, SpeedButton3, SpeedButton8, SpeedButton17,
                                    SpeedButton19, SpeedButton7, SpeedButton10, SpeedButton11, SpeedButton13, SpeedButton15,
                                    SpeedButton14})
        botao->SetEnabled(Value);
    for (ui::TMenuItem* item : {Novo1, Grava1, Adiciona1, Modifica1, Exclui1, Adiciona2, Exclui2}) item->SetEnabled(Value);
    B_CalcularTFSA->SetEnabled(Value);
    // The FUNDEPEC recalculation changes the settlement's values: only with the other
    // editing buttons, and only for a user who may alter settlements.
    btnFundepec->SetEnabled(Value && !NO_Update);
}

bool TF_ItemFaturamentoDetalhe::AcertoEncerradoAlterado() {
    db::Query q(db::Data_Base());
    q.SQL = {QStringLiteral("SELECT /*PRG# 3331*/ ID_ACERTO, ENCERRADO FROM ORBEX_PEC.ACERTO WHERE ID_ACERTO = :ID_ACERTO")};
    q.ParamByName(QStringLiteral("ID_ACERTO")).SetValue(Acerto().FieldByName(QStringLiteral("ID_ACERTO")).Value());
    q.Open();
    if (q.IsEmpty()) return false;
    if (q.FieldByName(QStringLiteral("ENCERRADO")).AsInteger() == Acerto().FieldByName(QStringLiteral("ENCERRADO")).AsInteger())
        return false;
    ui::MessageDlg(kAcertoEncerrado, ui::MsgDlgType::Warning, ui::mbOK);
    return true;
}

bool TF_ItemFaturamentoDetalhe::ExisteDevolucao(double id_acerto) {
    if (!Q_Devolucao.Active() || Q_Devolucao.IsEmpty()) reabreItem(Q_Devolucao, {{"ID_ACERTO", id_acerto}});
    if (Q_Devolucao.IsEmpty()) return false;
    ui::MessageBox(QStringLiteral("Atenção! Operação não permitida, existe devolução lançada neste acerto. \rPara continuar exclua a devolução!"),
                   kAtencaoItem, ui::MB_ICONWARNING);
    return true;
}

bool TF_ItemFaturamentoDetalhe::PossuiTitulosNota(double sequencial_nota_entrada) {
    db::Query q(db::Data_Base());
    q.SQL = {QStringLiteral("SELECT /*PRG# 3331*/ COUNT(*) QTD_TIT FROM ORBEX_FIN.TITULO_PAGAR"),
             QStringLiteral(" WHERE SEQUENCIAL_NOTA_ENTRADA = :SEQUENCIAL_NOTA_ENTRADA")};
    q.ParamByName(QStringLiteral("SEQUENCIAL_NOTA_ENTRADA")).SetAsFloat(sequencial_nota_entrada);
    q.Open();
    return q.FieldByName(QStringLiteral("QTD_TIT")).AsInteger() > 0;
}

double TF_ItemFaturamentoDetalhe::ValorFunruralDestacado(double id_acerto) {
    db::Query q(db::Data_Base());
    q.SQL = {
        QStringLiteral("SELECT /*PRG# 3321*/ MAX(CASE WHEN NVL(P.DESTACA_FUNRURAL_NOTA, 0) = 2 THEN NVL(A.VALOR_FUNRURAL, 0)"),
        QStringLiteral("                          ELSE 0 END) VALOR"),
        QStringLiteral("  FROM ORBEX_PEC.ACERTO A"),
        QStringLiteral("  JOIN ORBEX_PEC.ACERTO_NOTA_FISCAL ANF ON ANF.ID_ACERTO = A.ID_ACERTO"),
        QStringLiteral("  JOIN ORBEX_MAT.NOTA_ENTRADA NE ON NE.SEQUENCIAL_NOTA_ENTRADA = ANF.SEQUENCIAL_NOTA_ENTRADA"),
        QStringLiteral("  JOIN ORBEX_NFE.NOTA_FISCAL NF ON NF.ID_NOTA_FISCAL = NE.ID_NOTA_FISCAL"),
        QStringLiteral("  JOIN ORBEX_PEC.PARAMETROS P ON P.CODIGO_EMPRESA = NE.CODIGO_EMPRESA"),
        QStringLiteral(" WHERE A.ID_ACERTO = :ID_ACERTO AND NF.SITUACAO NOT IN ('C', 'G')"),
    };
    q.ParamByName(QStringLiteral("ID_ACERTO")).SetAsFloat(id_acerto);
    q.Open();
    return campoItem(q, "VALOR");
}

bool TF_ItemFaturamentoDetalhe::limpaAcerto() {
    db::Query q(db::Data_Base());
    q.SQL = {QStringLiteral("SELECT /*PRG# 3331*/ ID_ACERTO FROM ORBEX_PEC.ACERTO"),
             QStringLiteral(" WHERE ID_ACERTO = :ID_ACERTO AND NVL(VALOR_BRUTO, 0) = 0 AND NVL(ENCERRADO, 0) = 0")};
    q.ParamByName(QStringLiteral("ID_ACERTO")).SetValue(Acerto().FieldByName(QStringLiteral("ID_ACERTO")).Value());
    q.Open();
    return !q.IsEmpty();
}

double TF_ItemFaturamentoDetalhe::Redonda(int casas, double VR) { return detalhe_.Redonda(casas, VR); }

void TF_ItemFaturamentoDetalhe::HabilitaCamposNota(bool ativo) {
    HabilitaCamposComplemento(false);
    db::Query& a = Acerto();
    const bool pjComNota = a.Active() && a.FieldByName(QStringLiteral("ACERTO_PESSOA_JURIDICA")).AsInteger() == 1 &&
                           !a.FieldByName(QStringLiteral("SEQUENCIAL_NOTA_ENTRADA")).IsNull();
    if (ativo && pjComNota) {
        for (ui::TControl* c : std::initializer_list<ui::TControl*>{Edit1, Edit2, Edit3, Edit4, Edit5, Edit6, NumEdit1, NumEdit2})
            c->SetColor(ui::clBtnFace);
        Edit1->SetText(a.FieldByName(QStringLiteral("NOTA_ENTRADA")).AsString());
        Edit2->SetText(a.FieldByName(QStringLiteral("ESPECIE_NOTA_ENTRADA")).AsString());
        Edit3->SetText(a.FieldByName(QStringLiteral("SERIE_NOTA_ENTRADA")).AsString());
        NumEdit1->SetValue(detalhe_.TotalNotasPessoaJuridica(a.FieldByName(QStringLiteral("ID_ACERTO")).AsFloat()));
        if (!a.FieldByName(QStringLiteral("SEQUENCIAL_NOTA_COMPLEMENTO")).IsNull()) {
            CheckBox2->SetChecked(true);
            Edit4->SetText(a.FieldByName(QStringLiteral("NOTA_ENTRADA_COMPLEMENTO")).AsString());
            Edit5->SetText(a.FieldByName(QStringLiteral("ESPECIE_NOTA_COMPLEMENTO")).AsString());
            Edit6->SetText(a.FieldByName(QStringLiteral("SERIE_NOTA_COMPLEMENTO")).AsString());
            NumEdit2->SetValue(a.FieldByName(QStringLiteral("VALOR_TOTAL_NOTA_COMPLEMENTO")).AsFloat());
        }
    } else if (ativo) {
        for (ui::TControl* c : std::initializer_list<ui::TControl*>{Edit1, Edit2, Edit3, CheckBox2, NumEdit1}) c->SetEnabled(true);
        NumEdit2->SetEnabled(false);
        for (ui::TControl* c : std::initializer_list<ui::TControl*>{Edit1, Edit2, Edit3, NumEdit1}) c->SetColor(ui::clWindow);
        NumEdit2->SetColor(ui::clBtnFace);
    } else {
        for (ui::TControl* c : std::initializer_list<ui::TControl*>{Edit1, Edit2, Edit3, CheckBox2, NumEdit1, NumEdit2}) {
            c->SetEnabled(false);
            c->SetColor(ui::clMenu);
        }
        CheckBox2->SetChecked(false);
        Edit1->Clear();
        Edit2->Clear();
        Edit3->Clear();
        NumEdit1->SetValue(0);
        NumEdit2->SetValue(0);
    }
}

void TF_ItemFaturamentoDetalhe::HabilitaCamposComplemento(bool ativo) {
    const bool habilita = ativo && Acerto().Active() && Acerto().FieldByName(QStringLiteral("SEQUENCIAL_NOTA_COMPLEMENTO")).IsNull();
    for (ui::TEdit* edit : {Edit4, Edit5, Edit6}) {
        if (!ativo) {
            edit->SetEnabled(false);
            edit->SetColor(ui::clMenu);
            edit->Clear();
        } else if (habilita) {
            edit->SetEnabled(true);
            edit->SetColor(ui::clWindow);
        }
    }
}

void TF_ItemFaturamentoDetalhe::QueryAfterOpenOriginal(db::DataSet&) {
    if (F_PesquisaGlobal5 == nullptr) return;
    if (ui::TColumn* coluna = F_PesquisaGlobal5->DBGrid1->ColumnByField(QStringLiteral("ROWID"))) coluna->SetVisible(false);
}

void TF_ItemFaturamentoDetalhe::QueryAfterOpenNotaProdutor(db::DataSet& DataSet) {
    QueryAfterOpenOriginal(DataSet);
    if (BuscaConfiguracao(QStringLiteral("CODIGO_PAIS_EMPRESA")).toInt() != 5860) return;
    if (db::Field* nota = DataSet.FindField(QStringLiteral("Nota              ")))
        nota->DisplayFormat = detalhe_.Q_NotaEntradaParametro.IsEmpty()
                                  ? QString()
                                  : detalhe_.Q_NotaEntradaParametro.FieldByName(QStringLiteral("MASCARA_NUMERO_DOCUMENTO")).AsString();
}

void TF_ItemFaturamentoDetalhe::AbrePagamentos() { FormaPagamento->AbreNotaSelecionada(); }

// The exits check the payment lines against the order's terms first.
void TF_ItemFaturamentoDetalhe::B_NovoClick(ui::TObject* Sender) {
    FormaPagamento->VerificaFormaPagamento();
    TCF_ItemFaturamentoDetalhe::B_NovoClick(Sender);
}

void TF_ItemFaturamentoDetalhe::B_GravaClick(ui::TObject* Sender) {
    FormaPagamento->VerificaFormaPagamento();
    TCF_ItemFaturamentoDetalhe::B_GravaClick(Sender);
}

void TF_ItemFaturamentoDetalhe::B_SairClick(ui::TObject* Sender) {
    FormaPagamento->VerificaFormaPagamento();
    TCF_ItemFaturamentoDetalhe::B_SairClick(Sender);
}

// ---------------------------------------------------------------------------------------
// What the settlement save of the billing detail reads of this form while it is shown.

QString TF_ItemFaturamentoDetalhe::UFPropriedade() {
    if (!Q_Estado.Active())
        reabreItem(Q_Estado, {{"ID_PROPRIEDADE_RURAL", Acerto().FieldByName(QStringLiteral("ID_PROPRIEDADE_RURAL")).Value()}});
    return Q_Estado.IsEmpty() ? QString() : Q_Estado.FieldByName(QStringLiteral("UF")).AsString();
}

double TF_ItemFaturamentoDetalhe::AliquotaICMSForaDoEstado() { return campoItem(Q_ForaDoEstado, "ALIQUOTA_ICMS"); }

double TF_ItemFaturamentoDetalhe::AliquotaICMSEstado() { return campoItem(Q_CalculaAcerto, "ALIQUOTA_ICMS"); }

NotaTerceirosDigitada TF_ItemFaturamentoDetalhe::NotaTerceiros() {
    NotaTerceirosDigitada nota;
    nota.numero = Edit1->Text();
    nota.especie = Edit2->Text();
    nota.serie = Edit3->Text();
    nota.valor = NumEdit1->Number();
    nota.complemento = CheckBox2->Checked();
    nota.numeroComplemento = Edit4->Text();
    nota.especieComplemento = Edit5->Text();
    nota.serieComplemento = Edit6->Text();
    nota.valorComplemento = NumEdit2->Number();
    return nota;
}

void TF_ItemFaturamentoDetalhe::PostaOcorrenciaPendente() {
    if (forms::EmEdicao(Q_OcorrenciaAcerto)) Q_OcorrenciaAcerto.Post();
}

void TF_ItemFaturamentoDetalhe::ReabreQuantidadeItens(double idAcerto, double idLote, const QVariant& idPropriedade) {
    reabreItem(Q_Quantidade_Itens, {{"ID_ACERTO", idAcerto}, {"ID_LOTE_ABATE", idLote}});
    reabreItem(Q_Estado, {{"ID_PROPRIEDADE_RURAL", idPropriedade}});
}

QVariant TF_ItemFaturamentoDetalhe::FormaPagamentoAtual() {
    const db::Query& linhas = FormaPagamento->Q_FormaPagamento;
    return linhas.Active() && !linhas.IsEmpty() ? linhas.FieldByName(QStringLiteral("ID_ACERTO_FORMA_PAGAMENTO")).Value()
                                                : QVariant();
}

void TF_ItemFaturamentoDetalhe::ReabreFormaPagamento(const QVariant& idAcertoFormaPagamento) {
    AbrePagamentos();
    db::Query& linhas = FormaPagamento->Q_FormaPagamento;
    if (idAcertoFormaPagamento.isNull() || !linhas.Locate(QStringLiteral("ID_ACERTO_FORMA_PAGAMENTO"), idAcertoFormaPagamento))
        linhas.First();
}

void TF_ItemFaturamentoDetalhe::VinculaNotasProdutorAcerto(double id_propriedade_rural, double id_nota_fiscal_produtor,
                                                           double id_acerto, double id_ordem_compra_gado) {
    db::Query& a = Acerto();
    // 1. The producer invoices point at the settlement: its row must exist first.
    if (Inserindo()) {
        detalhe_.situacao_acerto = QStringLiteral("NFP");
        Grava();
        if (!forms::EmEdicao(a)) a.Edit();
    }
    // 2.-3.
    executaItem({QStringLiteral("UPDATE orbex_pec.nota_fiscal_produtor SET id_acerto = :id_acerto"),
                 QStringLiteral(" WHERE id_ordem_compra_gado = :id_ordem_compra_gado"),
                 QStringLiteral("   AND id_propriedade_rural = :id_propriedade_rural"),
                 QStringLiteral("   AND id_nota_fiscal_produtor = CASE WHEN :id_nota_fiscal_produtor = 0 THEN id_nota_fiscal_produtor"),
                 QStringLiteral("                                      ELSE :id_nota_fiscal_produtor END")},
                {{"id_acerto", id_acerto},
                 {"id_ordem_compra_gado", id_ordem_compra_gado},
                 {"id_propriedade_rural", id_propriedade_rural},
                 {"id_nota_fiscal_produtor", id_nota_fiscal_produtor}});
    // 4.
    reabreItem(Q_NotaFiscalProdutor, {{"id_acerto", id_acerto}});
}

// ---------------------------------------------------------------------------------------
// Removing a batch.

void TF_ItemFaturamentoDetalhe::SpeedButton6Click(ui::TObject*) {
    db::Query& a = Acerto();
    if (!TemLotes()) return;
    // 1.
    if (AcertoEncerradoAlterado()) db::Abort();
    // 2.
    if (a.FieldByName(QStringLiteral("ACERTO_PESSOA_JURIDICA")).AsInteger() == 1) {
        if (Q_AcertoNotaFiscal.IsEmpty()) {
            Q_AcertoNotaFiscal.Close();
            Q_AcertoNotaFiscal.Open();
        }
        if (!Q_AcertoNotaFiscal.IsEmpty()) {
            avisoItem(kNotasPJ);
            return;
        }
    }
    // 3.
    reabreItem(Q_AdiantamentosNotaEntrada, {{"sequencial_nota_entrada", a.FieldByName(QStringLiteral("SEQUENCIAL_NOTA_ENTRADA")).Value()}});
    if (!Q_AdiantamentosNotaEntrada.IsEmpty()) {
        avisoItem(kAdiantamentosLancados);
        PageControl1->SetActivePage(TabSheet2);
        db::Abort();
    }
    // 4.
    reabreItem(Q_Devolucao, {{"ID_ACERTO", a.FieldByName(QStringLiteral("ID_ACERTO")).Value()}});
    if (!Q_Devolucao.IsEmpty()) {
        avisoItem(QStringLiteral("Operação não Permitida!\rPara Prosseguir Exclua as Devoluções Lançadas neste Acerto."));
        PageControl1->SetActivePage(TabSheet4);
        db::Abort();
    }
    const EstadoGeracaoAcerto antes = EstadoGeracao();
    // 5.
    HabilitaCamposNota(detalhe_.CheckBox1->Checked());
    detalhe_.gerando_acerto = true;
    detalhe_.exclusao = 1;
    const QVariant lote = Q_LotesAbatidos.FieldByName(QStringLiteral("ID_LOTE_ABATE")).Value();
    // 6.-13. The batch leaves the settlement in one transaction with the recalculation
    // and the levies: a failure at any step leaves the batch in it, as stored.
    const QVariant idAcertoLote = a.FieldByName(QStringLiteral("ID_ACERTO")).Value();
    db::Transaction transacao(a.GetDatabase());
    try {
        // 6.
        if (Q_LotesAbatidos.FieldByName(QStringLiteral("INTEGRAL")).AsInteger() == 0)
            executaItem({QStringLiteral("UPDATE /*PRG# 3331*/ orbex_pec.lote_abate SET integral = 1 WHERE id_lote_abate = :id_lote_abate")},
                        {{"id_lote_abate", lote.toDouble()}});
        // 7.
        RetiraIncentivoPrecoce(lote.toDouble());
        // 8.
        executaItem({QStringLiteral("DELETE /*PRG# 3331*/ FROM orbex_pec.acerto_lote"),
                     QStringLiteral(" WHERE id_acerto = :id_acerto AND id_lote_abate = :id_lote_abate")},
                    {{"id_acerto", a.FieldByName(QStringLiteral("ID_ACERTO")).Value()}, {"id_lote_abate", lote}});
        // 9.
        AtivaQuery();
        SpeedButton4Click(SpeedButton4);
        // 10.
        AtivaQuery();
        if (!TemLotes())
            executaItem({QStringLiteral("DELETE /*PRG# 3331*/ FROM orbex_pec.ocorrencia_acerto WHERE id_acerto = :id_acerto")},
                        {{"id_acerto", a.FieldByName(QStringLiteral("ID_ACERTO")).Value()}});
        // 11.
        Q_OcorrenciaAcerto.Close();
        Q_OcorrenciaAcerto.Open();
        // 12.
        const double idAcerto = a.FieldByName(QStringLiteral("ID_ACERTO")).AsFloat();
        const double complemento = a.FieldByName(QStringLiteral("VALOR_BRUTO")).AsFloat() - detalhe_.TotalNotasPessoaJuridica(idAcerto) +
                                   detalhe_.ValorDevolucaoAcerto(idAcerto);
        NumEdit2->SetValue(complemento < 0 ? 0 : complemento);
        // 13.
        DesfazFundepec();
        DesfazFundeinfra();
        DesfazFundesa();
        transacao.Commit();
    } catch (...) {
        DesfazGeracaoAcerto(idAcertoLote, antes);
        throw;
    }
    habilitaTxtTotais();
}

// ---------------------------------------------------------------------------------------
// The calculation run.

void TF_ItemFaturamentoDetalhe::ZeraResultados() {
    valor_bruto = despesas_acessorias = subtotal = subtotal_nota = desconto = aliquota_funrural = adiantamento =
        total_liquido = bonus_fidelidade = bonus_qualidade = perc_bonus_fidelidade = perc_bonus_qualidade = 0;
}

void TF_ItemFaturamentoDetalhe::ReabreAcerto(const QVariant& chaveAcerto) {
    db::Query& a = Acerto();
    if (forms::EmEdicao(a)) a.Cancel();
    detalhe_.AtivaQueryAcerto();
    a.Locate(QStringLiteral("ID_ACERTO"), chaveAcerto);
    a.Edit();
}

void TF_ItemFaturamentoDetalhe::SpeedButton4Click(ui::TObject*) {
    db::Query& a = Acerto();
    const QVariant idAcerto = a.FieldByName(QStringLiteral("ID_ACERTO")).Value();
    const bool pj = a.FieldByName(QStringLiteral("ACERTO_PESSOA_JURIDICA")).AsInteger() == 1;
    // 1.
    if (AcertoEncerradoAlterado()) db::Abort();
    // 2.
    if (!pj && (!Q_NotaFiscalProdutor.Active() || Q_NotaFiscalProdutor.IsEmpty())) {
        VinculaNotasProdutorAcerto(a.FieldByName(QStringLiteral("ID_PROPRIEDADE_RURAL")).AsFloat(), 0, idAcerto.toDouble(),
                                   Ordem().toDouble());
        if (Q_NotaFiscalProdutor.IsEmpty()) {
            avisoItem(QStringLiteral("Operação não permitida! \rInforme as notas ficais do produtor"));
            PageControl2->SetActivePage(TabSheet6);
            db::Abort();
        }
    }
    // 3.
    if (a.FieldByName(QStringLiteral("SEQUENCIAL_NOTA_ENTRADA")).IsNull()) {
        const QVariant armazenada = BuscaCampo(QStringLiteral("ORBEX_PEC.ACERTO"), QStringLiteral("SEQUENCIAL_NOTA_ENTRADA"),
                                               QStringLiteral("ID_ACERTO"), {}, idAcerto);
        if (!armazenada.isNull() && !Inserindo()) ReabreAcerto(idAcerto);
        if (a.FieldByName(QStringLiteral("SEQUENCIAL_NOTA_ENTRADA")).IsNull()) detalhe_.situacao_acerto = QStringLiteral("N");
    }
    // 4.
    if (!forms::EmEdicao(a)) a.Edit();
    Incentivo4 incentivo =
        a.FieldByName(QStringLiteral("VALOR_INCENTIVO")).AsFloat() > 0 ? ParaIncentivo4(a.FieldByName(QStringLiteral("VALOR_INCENTIVO")).AsFloat()) : 0;
    // 5.
    if (pj) {
        if (Q_AcertoNotaFiscal.IsEmpty()) {
            Q_AcertoNotaFiscal.Close();
            Q_AcertoNotaFiscal.Open();
        }
        if (!Q_AcertoNotaFiscal.IsEmpty()) {
            avisoItem(kNotasPJ);
            return;
        }
    }
    // 6.
    reabreItem(Q_AdiantamentosNotaEntrada,
           {{"sequencial_nota_entrada", Q_AcertoNotaFiscal.IsEmpty()
                                            ? QVariant()
                                            : Q_AcertoNotaFiscal.FieldByName(QStringLiteral("SEQUENCIAL_NOTA_ENTRADA")).Value()}});
    if (!Q_AdiantamentosNotaEntrada.IsEmpty()) {
        avisoItem(kAdiantamentosLancados);
        PageControl1->SetActivePage(TabSheet2);
        db::Abort();
    }
    if (DBGrid1->CanFocus()) DBGrid1->SetFocus();
    QVariant lote;
    const bool removendo = detalhe_.exclusao == 1;
    if (removendo) {
        // 7.
        lote = TemLotes() ? Q_LotesAbatidos.FieldByName(QStringLiteral("ID_LOTE_ABATE")).Value() : QVariant(0);
        ZeraResultados();
    } else {
        // 8.
        if (!pj) {
            reabreItem(Q_NotaFiscalProdutor, {{"id_acerto", idAcerto}});
            if (Q_NotaFiscalProdutor.IsEmpty()) {
                avisoItem(QStringLiteral("Operação não permitida! \r Nota Fiscal do produtor não informada!"));
                PageControl2->SetActivePage(TabSheet6);
                db::Abort();
            }
        }
        detalhe_.gerando_acerto = true;
        bool unico = false;
        if (novoAcerto_ && !TemLotes() && !detalhe_.CheckBox1->Checked()) {
            reabreItem(Q_ContaLotes, {{"ID_PROPRIEDADE_RURAL", a.FieldByName(QStringLiteral("ID_PROPRIEDADE_RURAL")).Value()},
                                  {"ID_ORDEM_COMPRA_GADO", Ordem()}});
            unico = campoItem(Q_ContaLotes, "QTDE") == 1;
        }
        if (unico) {
            lote = Q_ContaLotes.FieldByName(QStringLiteral("ID_LOTE_ABATE")).Value();
        } else {
            if (CheckBox2->Checked()) {
                const std::pair<ui::TEdit*, const char*> exigidos[] = {
                    {Edit4, "O número da nota fiscal de complemento precisa ser informado!"},
                    {Edit5, "A espécie da nota fiscal de complemento precisa ser informada!"},
                    {Edit6, "A série da nota fiscal de complemento precisa ser informada!"}};
                for (const auto& [edit, texto] : exigidos) {
                    if (edit->Text().trimmed().isEmpty()) {
                        ui::MessageDlg(QString::fromUtf8(texto), ui::MsgDlgType::Information, ui::mbOK);
                        db::Abort();
                    }
                }
            }
            QString sql = SqlPesquisaLotes().join(QLatin1Char('\n'));
            sql.replace(QStringLiteral(":ID_ORDEM_COMPRA_GADO"), chaveItem(Ordem()));
            sql.replace(QStringLiteral(":ID_PROPRIEDADE_RURAL"), chaveItem(a.FieldByName(QStringLiteral("ID_PROPRIEDADE_RURAL")).Value()));
            lote = F_PesquisaGlobal5->Open(sql, 1, 1, 4, pgWordSearch);
        }
    }
    // 9.
    if (!TemLotes() || Q_LotesAbatidos.FieldByName(QStringLiteral("INTEGRAL")).AsInteger() == 0) ZeraResultados();
    // 10.-25. One transaction: the calculation, the save with everything its handlers
    // write, the batch's state and link, the precocious item and the levies commit
    // together or not at all. A batch removal or a return that runs this keeps its own
    // around it, and this one joins it.
    db::Database& base = a.GetDatabase();
    const EstadoGeracaoAcerto antes = EstadoGeracao();
    db::Transaction transacao(base);
    try {
        if (!lote.isNull()) CalculaLote(lote, removendo, incentivo);
        // 24.
        detalhe_.exclusao = 0;
        Q_AcertoNotaFiscal.Close();
        Q_AcertoNotaFiscal.Open();
        Q_AcertoNotaFiscal.First();
        B_CalcularTFSA->SetEnabled(TemLotes());
        // 25.
        if (!detalhe_.CheckBox1->Checked() && TemLotes()) {
            if (campoItem(detalhe_.Q_Parametros, "DESCONTAR_FUNDEPEC") == 1) CalculaFundepec();
            if (campoItem(detalhe_.Q_Parametros, "DESCONTAR_FUNDEINFRA") == 1) CalculaFundeinfra();
            if (campoItem(detalhe_.Q_Parametros, "FUNDESA_CALCULAR") == 1) CalculaFundesa();
        }
        transacao.Commit();
    } catch (const std::exception& e) {
        DesfazGeracaoAcerto(idAcerto, antes);
        // A check that already told the user stops the run silently once nothing is
        // left behind; anything else is reported with what failed.
        if (dynamic_cast<const db::EAbort*>(&e) != nullptr) throw;
        const auto* erroBanco = dynamic_cast<const db::EDatabaseError*>(&e);
        const QString mensagem = erroBanco != nullptr ? erroBanco->Message() : QString::fromUtf8(e.what());
        throw db::EDatabaseError(
            QStringLiteral("Problemas ao gerar o Acerto, por favor exclua o acerto e refaça o processo.\rErro: ") + mensagem,
            erroBanco != nullptr ? erroBanco->SqlState() : QString(), erroBanco != nullptr ? erroBanco->Statement() : QString());
    }
    // 26.
    if (a.FieldByName(QStringLiteral("DEVOLUCAO_FINANCEIRA")).IsNull()) {
        if (!forms::EmEdicao(a)) a.Edit();
        a.FieldByName(QStringLiteral("DEVOLUCAO_FINANCEIRA"))
            .SetValue(detalhe_.Principal().Q_ParametrosMateriais.FieldByName(QStringLiteral("DEVOLUCAO_FINANCEIRA_DEFAULT")).Value());
    }
    habilitaTxtTotais();
}

TF_ItemFaturamentoDetalhe::EstadoGeracaoAcerto TF_ItemFaturamentoDetalhe::EstadoGeracao() const {
    EstadoGeracaoAcerto e;
    e.situacao = detalhe_.situacao_acerto;
    e.notaEntrada = detalhe_.nota_entrada;
    e.numeroLote = detalhe_.NumeroLote;
    e.contaLotes = detalhe_.conta_lotes;
    e.exclusao = detalhe_.exclusao;
    return e;
}

void TF_ItemFaturamentoDetalhe::DesfazGeracaoAcerto(const QVariant& idAcerto, const EstadoGeracaoAcerto& antes) {
    db::Query& a = Acerto();
    db::Database& base = a.GetDatabase();
    if (base.InTransaction()) base.Rollback();
    detalhe_.situacao_acerto = antes.situacao;
    detalhe_.nota_entrada = antes.notaEntrada;
    detalhe_.NumeroLote = antes.numeroLote;
    detalhe_.conta_lotes = antes.contaLotes;
    detalhe_.exclusao = antes.exclusao;
    if (forms::EmEdicao(a)) a.Cancel();
    a.CancelUpdates();
    // A settlement stored before the run comes back as stored; one that never was is
    // simply gone, as before the run.
    const bool gravado = !BuscaCampo(QStringLiteral("ORBEX_PEC.ACERTO"), QStringLiteral("ID_ACERTO"), QStringLiteral("ID_ACERTO"), {},
                                     idAcerto)
                              .isNull();
    if (gravado) {
        detalhe_.AtivaQueryAcerto();
        if (a.Locate(QStringLiteral("ID_ACERTO"), idAcerto)) a.Edit();
    }
    AtivaQuery();
}

void TF_ItemFaturamentoDetalhe::TravaAcertoELote(const QVariant& idAcerto, const QVariant& lote, bool removendo) {
    db::Query acerto(db::Data_Base());
    acerto.SQL = {QStringLiteral("SELECT /*PRG# 3331*/ NVL(ENCERRADO, 0) ENCERRADO FROM ORBEX_PEC.ACERTO"),
                  QStringLiteral(" WHERE ID_ACERTO = :ID_ACERTO FOR UPDATE")};
    acerto.ParamByName(QStringLiteral("ID_ACERTO")).SetValue(idAcerto);
    acerto.Open();
    if (!acerto.IsEmpty() && acerto.FieldByName(QStringLiteral("ENCERRADO")).AsInteger() == 1) {
        ui::MessageDlg(kAcertoEncerrado, ui::MsgDlgType::Warning, ui::mbOK);
        db::Abort();
    }
    if (removendo) return;
    // The offer's rule read again under the batch's lock: a whole batch belongs to one
    // live settlement (the real settlement beside it aside); a partial one may be shared.
    if (LoteDeOutroAcerto(db::Data_Base(), lote)) {
        avisoItem(MensagemLoteDeOutroAcerto(lote));
        db::Abort();
    }
}

void TF_ItemFaturamentoDetalhe::CalculaLote(const QVariant& lote, bool removendo, Incentivo4& incentivo) {
    db::Query& a = Acerto();
    const QVariant idAcerto = a.FieldByName(QStringLiteral("ID_ACERTO")).Value();
    const db::Query& parametros = detalhe_.Q_Parametros;
    const bool pj = a.FieldByName(QStringLiteral("ACERTO_PESSOA_JURIDICA")).AsInteger() == 1;
    {
        // 11. The run's transaction is open (SpeedButton4Click): the settlement and the
        // batch are locked and checked again, so that a second workstation that closed
        // the one or settled the other meanwhile is refused, never doubled.
        TravaAcertoELote(idAcerto, lote, removendo);
        detalhe_.NumeroLote = lote.toDouble();
        // 12. A tax rate is never drawn: the rule takes the farmer's registered rate.
        reabreItem(Q_Entidade, {{"CODIGO_ENTIDADE", a.FieldByName(QStringLiteral("CODIGO_ENTIDADE")).Value()}});
        EntradaAliquotaFunrural regra;
        regra.utilizaAliquotaDesconto = static_cast<int>(campoItem(parametros, "UTILIZA_ALIQUOTA_DESCONTO"));
        regra.tipoEntidade = Q_Entidade.IsEmpty() ? QString() : Q_Entidade.FieldByName(QStringLiteral("TIPO_ENTIDADE")).AsString();
        regra.situacaoAcerto = detalhe_.situacao_acerto;
        regra.aliquotaCadastro = detalhe_.BuscaAliquotaFunrural();
        regra.aliquotaAcerto = a.FieldByName(QStringLiteral("ALIQUOTA_FUNRURAL")).AsFloat();
        regra.funruralLivre = BuscaCampo(QStringLiteral("ORBEX_PEC.ORDEM_COMPRA_GADO"), QStringLiteral("NVL(FUNRURAL_LIVRE,0)"),
                                         QStringLiteral("ID_ORDEM_COMPRA_GADO"), {}, Ordem())
                                  .toInt();
        detalhe_.ValorCalculado = AliquotaFunruralAcerto(regra);
        const double aliquota = detalhe_.ValorCalculado;
        // 13. The incentive of the settlement's own batches (not of a key left over
        // from an earlier save).
        incentivo += BuscaValorIncentivoPrecoce(Empresa().toInt(), idAcerto.toDouble(), detalhe_.NumeroLote);
        // 14.
        db::Query& situacaoLote = detalhe_.Q_SituacaoLote;
        situacaoLote.Close();
        situacaoLote.ParamByName(QStringLiteral("id_lote_abate")).SetAsFloat(detalhe_.NumeroLote);
        situacaoLote.Open();
        reabreItem(Q_Quantidade_Itens, {{"ID_ACERTO", idAcerto}, {"ID_LOTE_ABATE", detalhe_.NumeroLote}});
        if (!Q_Estado.Active())
            reabreItem(Q_Estado, {{"ID_PROPRIEDADE_RURAL", a.FieldByName(QStringLiteral("ID_PROPRIEDADE_RURAL")).Value()}});
        const bool fora = ForaDoEstado();
        const QString uf = Q_Estado.IsEmpty() ? QString() : Q_Estado.FieldByName(QStringLiteral("UF")).AsString();
        double freteIcms = 0;
        Q_CalculaSubTotal.Close();
        Q_CalculaSubTotalBonus.Close();
        Q_Bonus.Close();
        // 15.
        if (!situacaoLote.IsEmpty()) {
            auto parametrosSubTotal = [&](db::Query& q, double adiantamentoIcms) {
                q.ParamByName(QStringLiteral("ID_LOTE_ABATE")).SetAsFloat(detalhe_.NumeroLote);
                q.ParamByName(QStringLiteral("ALIQUOTA_FUNRURAL")).SetAsFloat(aliquota);
                q.ParamByName(QStringLiteral("SITUACAO")).SetAsFloat(situacaoLote.FieldByName(QStringLiteral("INTEGRAL")).AsInteger() == 1 ? 1 : 0);
                q.ParamByName(QStringLiteral("DESPESA")).SetAsFloat(detalhe_.desconto_pf);
                q.ParamByName(QStringLiteral("UF")).SetAsString(uf);
                q.ParamByName(QStringLiteral("ADIANTAMENTO_ICMS")).SetAsFloat(adiantamentoIcms);
                q.ParamByName(QStringLiteral("QUANTIDADE_ITEM")).SetAsFloat(campoItem(Q_Quantidade_Itens, "QUANTIDADE_ITEM"));
                q.ParamByName(QStringLiteral("ID_ACERTO")).SetValue(idAcerto);
                q.ParamByName(QStringLiteral("CODIGO_EMPRESA")).SetValue(Empresa());
            };
            double adiantamentoIcms = detalhe_.adiantamento;
            if (fora) {
                db::Query icms(db::Data_Base());
                icms.SQL = {QStringLiteral(" SELECT nvl(sum(npr.valor_icms),0) icms_origem, nvl(SUM(npr.valor_icms_frete_rec_origem),0) icms_frete "),
                            QStringLiteral("   FROM orbex_pec.nota_fiscal_produtor npr WHERE npr.id_acerto = :id_acerto")};
                icms.ParamByName(QStringLiteral("id_acerto")).SetValue(idAcerto);
                icms.Open();
                adiantamentoIcms = campoItem(icms, "icms_origem") + campoItem(icms, "icms_frete");
                despesas_acessorias = campoItem(icms, "icms_origem");
                freteIcms = campoItem(icms, "icms_frete");
            }
            parametrosSubTotal(Q_CalculaSubTotal, adiantamentoIcms);
            Q_CalculaSubTotal.ParamByName(QStringLiteral("VALOR_INCENTIVO")).SetAsFloat(DeIncentivo4(incentivo));
            Q_CalculaSubTotal.ParamByName(QStringLiteral("RATEAR_ITENS_VALOR_UN"))
                .SetAsFloat(campoItem(parametros, "AGRUPAR_ITENS_VALOR_UNITARIO"));
            Q_CalculaSubTotal.Open();
            if (campoItem(detalhe_.Q_Parametro, "PROGRAMA_BONUS") == 1) {
                parametrosSubTotal(Q_CalculaSubTotalBonus, detalhe_.adiantamento);
                Q_CalculaSubTotalBonus.Open();
                reabreItem(Q_Bonus, {{"ID_LOTE_ABATE", detalhe_.NumeroLote},
                                 {"VALOR_BRUTO_NOTA", campoItem(Q_CalculaSubTotalBonus, "SUBTOTAL_NOTA")},
                                 {"ID_ACERTO", idAcerto}});
            }
        }
        // 16. / 17.
        db::Query& totais = fora ? Q_ForaDoEstado : Q_CalculaAcerto;
        totais.Close();
        totais.ParamByName(QStringLiteral("ID_LOTE_ABATE")).SetAsFloat(detalhe_.NumeroLote);
        totais.ParamByName(QStringLiteral("ALIQUOTA_FUNRURAL")).SetAsFloat(aliquota);
        totais.ParamByName(QStringLiteral("FUNRURAL")).SetAsFloat(campoItem(Q_CalculaSubTotal, "FUNRURAL"));
        totais.ParamByName(QStringLiteral("ADIANTAMENTO")).SetAsFloat(detalhe_.adiantamento + detalhe_.adiantamento_compra);
        totais.ParamByName(QStringLiteral("BONUS_FIDELIDADE")).SetAsFloat(campoItem(Q_Bonus, "BONUS_FIDELIDADE"));
        totais.ParamByName(QStringLiteral("BONUS_QUALIDADE")).SetAsFloat(campoItem(Q_Bonus, "BONUS_QUALIDADE"));
        totais.ParamByName(QStringLiteral("CODIGO_EMPRESA")).SetValue(Empresa());
        if (fora) {
            const bool soDoAcerto = campoItem(parametros, "GERA_ICMS_NFP") == 1 && !pj;
            totais.ParamByName(QStringLiteral("ID_ACERTO")).SetValue(soDoAcerto ? idAcerto : QVariant(0));
            totais.ParamByName(QStringLiteral("SUBTOTAL_NOTA")).SetAsFloat(campoItem(Q_CalculaSubTotal, "SUBTOTAL_NOTA"));
        } else {
            totais.ParamByName(QStringLiteral("VALOR_INCENTIVO")).SetAsFloat(0);
            totais.ParamByName(QStringLiteral("SUBTOTAL_NOTA")).SetAsFloat(campoItem(Q_CalculaSubTotal, "subtotalSemAdianta"));
            totais.ParamByName(QStringLiteral("FORA_ESTADO")).SetAsFloat(0);
        }
        totais.Open();
        valor_bruto = campoItem(totais, "Valor Bruto");
        if (!fora) despesas_acessorias = campoItem(totais, "ICMS Origem");
        subtotal_nota = campoItem(totais, "Subtotal_Nota");
        subtotal = campoItem(totais, "Subtotal");
        desconto = campoItem(totais, "Desconto");
        adiantamento = campoItem(totais, "Adiantamentos");
        bonus_fidelidade = campoItem(totais, "BONUS_FIDELIDADE");
        bonus_qualidade = campoItem(totais, "BONUS_QUALIDADE");
        // 18.
        aliquota_funrural = aliquota;
        const bool deduz = campoItem(Q_Adiantamentos, "DEDUZ_ACERTO_FINAL") != 0 || deduz_adiantamento != 0;
        total_liquido = deduz ? campoItem(totais, "Total Liquido") - adiantamento : campoItem(totais, "Total Liquido");
        perc_bonus_fidelidade = campoItem(Q_Bonus, "PERC_BONUS_FIDELIDADE");
        perc_bonus_qualidade = campoItem(Q_Bonus, "PERC_BONUS_QUALIDADE");
        // 19.
        auto grava = [&](const char* nome, const QVariant& valor) { a.FieldByName(QString::fromLatin1(nome)).SetValue(valor); };
        grava("VALOR_BRUTO", subtotal);
        grava("VALOR_LIQUIDO", total_liquido);
        grava("ICMS_ORIGEM", despesas_acessorias);
        grava("ICMS_ORIGEM_FRETE", freteIcms);
        grava("ALIQUOTA_FUNRURAL", aliquota_funrural);
        grava("VALOR_FUNRURAL", desconto);
        grava("VALOR_ADIANTAMENTO", adiantamento);
        grava("ADIANTAMENTO_COMPRA", detalhe_.adiantamento_compra);
        grava("VALOR_DESPESAS", detalhe_.desconto_pf);
        grava("VALOR_BONUS_FIDELIDADE", bonus_fidelidade);
        grava("VALOR_BONUS_QUALIDADE", bonus_qualidade);
        grava("BONUS_FIDELIDADE", perc_bonus_fidelidade);
        grava("BONUS_QUALIDADE", perc_bonus_qualidade);
        grava("VALOR_INCENTIVO", DeIncentivo4(incentivo));
        if (campoItem(parametros, "DESCONTAR_FUNDEPEC") == 1) grava("ALIQUOTA_FUNDEPEC", campoItem(parametros, "ALIQUOTA_FUNDEPEC"));
        detalhe_.conta_lotes += 1;
        // 20. The post runs the settlement's save handlers inside this transaction.
        a.Post();
        a.ApplyUpdates();
        a.CommitUpdates();
        a.Edit();
        detalhe_.situacao_acerto = QStringLiteral("A");
        // 21.
        executaItem({QStringLiteral("UPDATE /*PRG# 3331*/ orbex_pec.ACERTO SET sequencial_categoria_entrada = :categoria"),
                     QStringLiteral(" WHERE id_acerto = :id_acerto")},
                    {{"categoria", detalhe_.edtCategoriaEntrada->IsEmpty() ? QVariant() : QVariant(detalhe_.edtCategoriaEntrada->Value())},
                     {"id_acerto", idAcerto}});
    }
    // 22.
    {
        db::Query preco(db::Data_Base());
        preco.SQL = {QStringLiteral("SELECT /*PRG# 3331*/ id_lote_abate, quantidade, quantidade_acerto FROM orbex_pec.lote_abate_preco"),
                     QStringLiteral(" WHERE id_lote_abate = :id_lote_abate ORDER BY id_lote_abate_preco")};
        preco.ParamByName(QStringLiteral("id_lote_abate")).SetAsFloat(lote.toDouble());
        preco.Open();
        const int integral = preco.IsEmpty() || preco.FieldByName(QStringLiteral("quantidade")).AsFloat() ==
                                                    preco.FieldByName(QStringLiteral("quantidade_acerto")).AsFloat()
                                 ? 1
                                 : 0;
        executaItem({QStringLiteral("UPDATE /*PRG# 3331*/ orbex_pec.lote_abate SET integral = :integral WHERE id_lote_abate = :id_lote_abate")},
                    {{"integral", integral}, {"id_lote_abate", lote.toDouble()}});
    }
    // 23.
    if (!removendo) {
        executaItem({QStringLiteral("INSERT /*PRG# 3331*/ INTO ORBEX_PEC.ACERTO_LOTE (ID_ACERTO_LOTE, ID_ACERTO, ID_LOTE_ABATE)"),
                     QStringLiteral(" VALUES (:ID_ACERTO_LOTE, :ID_ACERTO, :ID_LOTE_ABATE)")},
                    {{"ID_ACERTO_LOTE", ProximaSequencia(QStringLiteral("ORBEX_PEC.SQ_ACERTO_LOTE"))},
                     {"ID_ACERTO", idAcerto},
                     {"ID_LOTE_ABATE", lote.toDouble()}});
        if (!detalhe_.CheckBox1->Checked())
            GeraItemPrecoce(Empresa().toInt(), idAcerto.toDouble(), lote.toDouble(), detalhe_.nota_entrada, 0);
    }
    AtivaQuery();
    ReabreAcerto(idAcerto);
}

// ---------------------------------------------------------------------------------------
// Levies, TFSA and the precocious-animal incentive.

void TF_ItemFaturamentoDetalhe::ContribuicaoAcerto(const QString& procedimento) {
    db::Query& a = Acerto();
    const QVariant idAcerto = a.FieldByName(QStringLiteral("ID_ACERTO")).Value();
    auto atualiza = [&] {
        // The levy was written by the database: the settlement on screen is read again.
        if (forms::EmEdicao(a)) a.Cancel();
        detalhe_.AtivaQueryAcerto();
        a.Locate(QStringLiteral("ID_ACERTO"), idAcerto);
        AbrePagamentos();
        if (a.State() == db::DataSetState::Browse) a.Edit();
    };
    forms::ExecutaEDepois(
        [&] {
            // Inside the save's transaction a failed levy must leave it readable, so that
            // the settlement can be shown again before the error goes up.
            db::Savepoint ponto(db::Data_Base());
            db::Query q(db::Data_Base());
            q.SQL = {QStringLiteral("call orbex_pec.pkg_acerto__%1(:p_id_acerto, :p_codigo_empresa)").arg(procedimento)};
            q.ParamByName(QStringLiteral("p_id_acerto")).SetAsFloat(idAcerto.toDouble());
            q.ParamByName(QStringLiteral("p_codigo_empresa")).SetAsFloat(Empresa().toDouble());
            q.ExecSQL();
            ponto.Release();
        },
        atualiza);
}

void TF_ItemFaturamentoDetalhe::CalculaFundepec() { ContribuicaoAcerto(QStringLiteral("calcular_fundepec")); }
void TF_ItemFaturamentoDetalhe::CalculaFundeinfra() { ContribuicaoAcerto(QStringLiteral("calcular_fundeinfra")); }
void TF_ItemFaturamentoDetalhe::CalculaFundesa() { ContribuicaoAcerto(QStringLiteral("calcular_fundesa")); }
void TF_ItemFaturamentoDetalhe::DesfazFundepec() { ContribuicaoAcerto(QStringLiteral("desfazer_fundepec")); }
void TF_ItemFaturamentoDetalhe::DesfazFundeinfra() { ContribuicaoAcerto(QStringLiteral("desfazer_fundeinfra")); }
void TF_ItemFaturamentoDetalhe::DesfazFundesa() { ContribuicaoAcerto(QStringLiteral("desfazer_fundesa")); }

void TF_ItemFaturamentoDetalhe::btnFundepecClick(ui::TObject*) {
    db::Query& a = Acerto();
    forms::ExecutaEDepois(
        [this] {
            DesfazFundepec();
            CalculaFundepec();
        },
        [&a] {
            if (a.State() == db::DataSetState::Browse) a.Edit();
        });
}

void TF_ItemFaturamentoDetalhe::B_CalcularTFSAClick(ui::TObject*) {
    db::Query& a = Acerto();
    const bool calcular = B_CalcularTFSA->Caption() == QLatin1String("Calcular &TFSA");
    const QString pergunta =
        calcular ? QStringLiteral("Deseja calcular o Desconto TFSA para a Nota de Entrada gerara no Acerto? ")
                 : QStringLiteral("Deseja desfazer o Cálculo do Desconto TFSA para a Nota de Entrada gerara no Acerto? ");
    if (ui::MessageDlg(pergunta, ui::MsgDlgType::Confirmation, ui::mbYesNo) != ui::mrYes) return;
    {
        db::Database& base = db::Data_Base();
        const bool propria = !base.InTransaction();
        if (propria) base.StartTransaction();
        db::Query q(base);
        q.SQL = {QStringLiteral("call orbex_pec.pkg_acerto__%1(:p_sequencial_nota_entrada, :p_codigo_empresa)")
                     .arg(calcular ? QStringLiteral("calcular_tfsa") : QStringLiteral("desfazer_tfsa"))};
        q.ParamByName(QStringLiteral("p_sequencial_nota_entrada"))
            .SetValue(Q_AcertoNotaFiscal.IsEmpty() ? a.FieldByName(QStringLiteral("SEQUENCIAL_NOTA_ENTRADA")).Value()
                                                   : Q_AcertoNotaFiscal.FieldByName(QStringLiteral("SEQUENCIAL_NOTA_ENTRADA")).Value());
        q.ParamByName(QStringLiteral("p_codigo_empresa")).SetAsFloat(Empresa().toDouble());
        try {
            q.ExecSQL();
        } catch (...) {
            if (propria && base.InTransaction()) base.Rollback();
            throw;
        }
        // The block commits what the session has done so far.
        if (base.InTransaction()) base.Commit();
    }
    Q_OcorrenciaAcerto.Close();
    Q_OcorrenciaAcerto.Open();
    if (calcular) {
        AbrePagamentos();
        HabilitaBotoesAcerto(false);
        B_CalcularTFSA->SetEnabled(true);
        if (!forms::EmEdicao(a)) a.Edit();
        a.FieldByName(QStringLiteral("ENCERRADO")).SetAsInteger(1);
        detalhe_.AtualizaBotaoEncerrar();
        B_CalcularTFSA->SetCaption(QStringLiteral("Desfazer &TFSA"));
    } else {
        B_CalcularTFSA->SetCaption(QStringLiteral("Calcular &TFSA"));
        HabilitaBotoesAcerto(true);
    }
    Q_AcertoNotaFiscal.Close();
    Q_AcertoNotaFiscal.Open();
}

void TF_ItemFaturamentoDetalhe::GeraItemPrecoce(int vcodigo_empresa, double vId_Acerto, double vId_Lote_Abate,
                                                double vSequencialNota, int vComplemento) {
    if (vcodigo_empresa == 0 || vId_Acerto == 0 || vId_Lote_Abate == 0 || vSequencialNota == 0 || vComplemento == 1) return;
    // One block: the item and the invoice's taxes over it stand or fall together.
    db::Database& base = db::Data_Base();
    const bool propria = !base.InTransaction();
    if (propria) base.StartTransaction();
    try {
        geraItemPrecoceETributacao(vcodigo_empresa, vId_Acerto, vId_Lote_Abate, vSequencialNota);
    } catch (...) {
        if (propria && base.InTransaction()) base.Rollback();
        throw;
    }
    if (propria) base.Commit();
}

void TF_ItemFaturamentoDetalhe::geraItemPrecoceETributacao(int vcodigo_empresa, double vId_Acerto, double vId_Lote_Abate,
                                                           double vSequencialNota) {
    executaItem({QStringLiteral("call orbex_pec.pkg_acerto__gera_item_precoce(:p_codigo_empresa, :p_id_acerto,"),
                 QStringLiteral("     :p_sequencial_nota_entrada, :p_id_lote_abate)")},
                {{"p_codigo_empresa", vcodigo_empresa},
                 {"p_id_acerto", vId_Acerto},
                 {"p_sequencial_nota_entrada", vSequencialNota},
                 {"p_id_lote_abate", vId_Lote_Abate}});
    executaItem({QStringLiteral("call orbex_mat.pkg_tributacao_entrada__gera_tributacao_faturamento(:p_sequencial_nota_entrada,"),
                 QStringLiteral("     :p_codigo_empresa)")},
                {{"p_sequencial_nota_entrada", vSequencialNota}, {"p_codigo_empresa", vcodigo_empresa}});
}

void TF_ItemFaturamentoDetalhe::RetiraIncentivoPrecoce(double vId_Lote_Abate) {
    // 1.
    db::Query q(db::Data_Base());
    q.SQL = {QStringLiteral("SELECT /*PRG# 3331*/ NVL(VALOR_INCENTIVO, 0) VALOR_INCENTIVO FROM ORBEX_PEC.LOTE_ABATE"),
             QStringLiteral(" WHERE ID_LOTE_ABATE = :ID_LOTE_ABATE AND NVL(VALOR_INCENTIVO, 0) > 0")};
    q.ParamByName(QStringLiteral("ID_LOTE_ABATE")).SetAsFloat(vId_Lote_Abate);
    q.Open();
    const Incentivo4 doLote = ParaIncentivo4(campoItem(q, "VALOR_INCENTIVO"));
    // 2.
    executaItem({QStringLiteral("UPDATE /*PRG# 3331*/ ORBEX_PEC.LOTE_ABATE SET INCENTIVO_UTILIZADO = 0 WHERE ID_LOTE_ABATE = :ID_LOTE_ABATE")},
                {{"ID_LOTE_ABATE", vId_Lote_Abate}});
    // 3.
    db::Query& a = Acerto();
    const Incentivo4 doAcerto = ParaIncentivo4(a.FieldByName(QStringLiteral("VALOR_INCENTIVO")).AsFloat());
    if (!a.Active() || doLote <= 0 || doAcerto <= 0) return;
    if (!forms::EmEdicao(a)) a.Edit();
    a.FieldByName(QStringLiteral("VALOR_INCENTIVO")).SetAsFloat(DeIncentivo4(IncentivoSemOLote(doAcerto, doLote)));
}

Incentivo4 TF_ItemFaturamentoDetalhe::BuscaValorIncentivoPrecoce(int vcodigo_empresa, double vId_Acerto, double vId_Lote_Abate) {
    return ::BuscaValorIncentivoPrecoce(db::Data_Base(), vcodigo_empresa, vId_Acerto, vId_Lote_Abate);
}
