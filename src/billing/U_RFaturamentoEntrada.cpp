#include "src/billing/U_RFaturamentoEntrada.h"

#include <QRegularExpression>

#include "platform/data/Database.h"
#include "platform/data/Errors.h"
#include "platform/data/Field.h"
#include "platform/data/Format.h"
#include "platform/report/ReportEngine.h"
#include "platform/report/ReportRender.h"
#include "platform/ui/Dialogs.h"
#include "src/billing/RFaturamentoEntradaRegras.h"
#include "src/billing/U_FaturamentoDetalhe.h"
#include "src/forms/C_PesquisaGlobal5.h"
#include "src/frame/U_ORBEX.h"

namespace rfaturamento {

QString DataPorExtenso(const QDate& data, TIdioma idioma) {
    if (!data.isValid()) return {};
    return QStringLiteral("%1 de ").arg(data.day(), 2, 10, QLatin1Char('0')) + MesExtenso(data.month(), idioma).toUpper() +
           QStringLiteral(" de ") + QString::number(data.year());
}

QString CabecasPorExtenso(double cabecas) {
    static const QRegularExpression moeda(QStringLiteral("\\b(reais|real)\\b"));
    return ValorPorExtenso(cabecas).remove(moeda).simplified().toLower();
}

}  // namespace rfaturamento

namespace {

const QString kPaisEspanhol = QStringLiteral("5860");
// Abroad the company's document, and on the receipt the farmer's registration, print
// through the country's mask.
const QString kMascaraDocumentoExterior = QStringLiteral("00000000-0;0");

// Abroad the first rural-note layout's header is laid out another way (inches, as it
// was drawn): the title's frame spans the page, the company's frame widens to the
// left and the logo's frame goes; the company's name and the place and date of issue
// move left. A width of 0 keeps the item's own.
struct PosicaoExterior {
    const char* item;
    double esquerda;
    double largura;
};
constexpr PosicaoExterior kCabecalhoNPRExterior[] = {{"Shape7", 0.0521, 7.5312},
                                                     {"Shape8", 1.1042, 5.2812},
                                                     {"Empresa_RAZAO_SOCIAL", 1.9271, 0},
                                                     {"CidadeEmissao", 0.1042, 0},
                                                     {"Emissao", 2.6458, 0}};
constexpr double kMmPorPolegada = 25.4;

}  // namespace

TF_RFaturamentoEntrada::TF_RFaturamentoEntrada(QWidget* owner, double idAcerto, TF_FaturamentoDetalhe* detalhe)
    : TCF_RFaturamentoEntrada(owner, QStringLiteral("F_RFaturamentoEntrada")), Q_Parametros(db::Data_Base()),
      Q_VenParametros(db::Data_Base()), Q_Acerto(db::Data_Base()), Q_NotaEntrada(db::Data_Base()),
      Q_ContaFormaPagamento(db::Data_Base()), Q_Tipo_Entidade(db::Data_Base()), Q_Entidade(db::Data_Base()),
      Q_Empresa(db::Data_Base()), Q_GrupoEspecieOC(db::Data_Base()), Q_AcertoFormaPagamento(db::Data_Base()),
      Q_Recibo(db::Data_Base()), idAcerto_(idAcerto), detalhe_(detalhe) {
    // The settlement, its order and farm: the company, the transfer flag and the
    // farm's state choose the parameters and the nature of operation.
    Q_Acerto.SQL = {
        QStringLiteral("SELECT /*PRG# 3416*/ A.ID_ACERTO, A.ID_ORDEM_COMPRA_GADO, A.SEQUENCIAL_NOTA_ENTRADA, A.VALOR_LIQUIDO,"),
        QStringLiteral("       O.CODIGO_EMPRESA, NVL(O.COMPRA_TRANSFERENCIA, 0) COMPRA_TRANSFERENCIA,"),
        QStringLiteral("       CI.UF UF_PROPRIEDADE, EM.UF UF_EMPRESA"),
        QStringLiteral("  FROM ORBEX_PEC.ACERTO A"),
        QStringLiteral("  JOIN ORBEX_PEC.ORDEM_COMPRA_GADO O ON O.ID_ORDEM_COMPRA_GADO = A.ID_ORDEM_COMPRA_GADO"),
        QStringLiteral("  JOIN ORBEX_FIS.EMPRESA EM ON EM.CODIGO_EMPRESA = O.CODIGO_EMPRESA"),
        QStringLiteral("  LEFT JOIN ORBEX_PEC.PROPRIEDADE_RURAL PR ON PR.ID_PROPRIEDADE_RURAL = A.ID_PROPRIEDADE_RURAL"),
        QStringLiteral("  LEFT JOIN ORBEX_FIN.CEP CP ON CP.CEP = PR.CEP"),
        QStringLiteral("  LEFT JOIN ORBEX_FIN.CIDADE CI ON CI.CODIGO_CIDADE = CP.CODIGO_CIDADE"),
        QStringLiteral(" WHERE A.ID_ACERTO = :ID_ACERTO"),
    };
    Q_Parametros.SQL = {
        QStringLiteral("SELECT /*PRG# 3416*/ P.CODIGO_EMPRESA, P.IMPRIME_PAUTA_NOTA, P.NATUREZA_DENTRO_ESTADO, P.NATUREZA_FORA_ESTADO,"),
        QStringLiteral("       P.NATUREZA_TRANSF_FORA_UF, P.DESCRICAO_FUNRURAL, P.DESTACA_FUNRURAL_NOTA, P.IMPRIME_DATA_ENTRADA_NOTA,"),
        QStringLiteral("       P.DATA_ENTRADA_INFERIOR_SAIDA, P.SEQUENCIAL_GRUPO_ICMS, P.OBSERVACAO_ADICIONAL, P.MODELO_NPR"),
        QStringLiteral("  FROM ORBEX_PEC.PARAMETROS P WHERE P.CODIGO_EMPRESA = :CODIGO_EMPRESA"),
    };
    Q_VenParametros.SQL = {
        QStringLiteral("SELECT /*PRG# 3416*/ NVL(UTILIZA_NFE, 0) UTILIZA_NFE, NVL(IDENTIFICACAO_AMBIENTE_NFE, 0) IDENTIFICACAO_AMBIENTE_NFE"),
        QStringLiteral("  FROM ORBEX_VEN.PARAMETROS WHERE CODIGO_EMPRESA = :CODIGO_EMPRESA"),
    };
    Q_NotaEntrada.SQL = {
        QStringLiteral("SELECT /*PRG# 3416*/ SEQUENCIAL_NOTA_ENTRADA, NOTA_ENTRADA, DATA_EMISSAO"),
        QStringLiteral("  FROM ORBEX_MAT.NOTA_ENTRADA WHERE SEQUENCIAL_NOTA_ENTRADA = :SEQUENCIAL_NOTA_ENTRADA"),
    };
    Q_ContaFormaPagamento.SQL = {
        QStringLiteral("SELECT /*PRG# 3416*/ COUNT(*) \"quantidade\" FROM ORBEX_PEC.ACERTO_FORMA_PAGAMENTO WHERE ID_ACERTO = :ID_ACERTO"),
    };
    Q_Tipo_Entidade.SQL = {
        QStringLiteral("SELECT /*PRG# 3416*/ ID_TIPO_ENTIDADE FROM ORBEX_VEN.TIPO_ENTIDADE WHERE CODIGO_TIPO_ENTIDADE = 7"),
    };
    Q_Entidade.SQL = {
        QStringLiteral("SELECT /*PRG# 3416*/ E.ID_ENTIDADE, E.NOME, E.CPF_CNPJ, E.ENDERECO || ' ' || E.NUMERO ENDERECO, E.TIPO_ENTIDADE,"),
        QStringLiteral("       (SELECT COUNT(*) FROM ORBEX_VEN.RELACIONAMENTO_ENTIDADE R"),
        QStringLiteral("         WHERE R.ID_ENTIDADE = E.ID_ENTIDADE AND R.ID_TIPO_ENTIDADE = :ID_TIPO_ENTIDADE) RELACIONAMENTOS"),
        QStringLiteral("  FROM ORBEX_VEN.ENTIDADE E WHERE E.CODIGO_ENTIDADE = :CODIGO_ENTIDADE"),
    };
    Q_Empresa.SQL = {
        QStringLiteral("SELECT /*PRG# 3416*/ M.CODIGO_EMPRESA, M.RAZAO_SOCIAL, M.ENDERECO || ' ' || M.NUMERO \"Filial\","),
        QStringLiteral("       M.CIDADE || '-' || M.CEP \"Endereço\", M.CIDADE, M.CIDADE || ' - ' || M.UF CIDADE_UF, M.FONE FAX, M.CGC,"),
        QStringLiteral("       M.INSCRICAO_ESTADUAL"),
        QStringLiteral("  FROM ORBEX_FIS.EMPRESA F CROSS JOIN ORBEX.CONFIG_ORBEX CFG"),
        // Abroad the documents carry the head office of a branch.
        QStringLiteral("  JOIN ORBEX_FIS.EMPRESA M ON M.CODIGO_EMPRESA = COALESCE(CASE WHEN CFG.CODIGO_PAIS_EMPRESA = 5860 THEN"),
        QStringLiteral("       (SELECT MIN(X.CODIGO_EMPRESA) FROM ORBEX_FIS.EMPRESA X WHERE X.CGC = F.CGC_MATRIZ) END, F.CODIGO_EMPRESA)"),
        QStringLiteral(" WHERE F.CODIGO_EMPRESA = :CODIGO_EMPRESA"),
    };
    Q_GrupoEspecieOC.SQL = {
        QStringLiteral("SELECT /*PRG# 3416*/ MAX(G.DESCRICAO) DESCRICAO"),
        QStringLiteral("  FROM ORBEX_PEC.ITEM_ORDEM_COMPRA_GADO I"),
        QStringLiteral("  JOIN ORBEX_PEC.ESPECIE_GADO E ON E.ID_ESPECIE_GADO = I.ID_ESPECIE_GADO"),
        QStringLiteral("  JOIN ORBEX_PEC.GRUPO_ESPECIE G ON G.ID_GRUPO_ESPECIE = E.ID_GRUPO_ESPECIE"),
        QStringLiteral(" WHERE I.ID_ORDEM_COMPRA_GADO = :ID_ORDEM_COMPRA_GADO"),
    };
    // One row per ordinary payment line whose payable title exists, newest first. The
    // farmer's document: as stored abroad, else the farm's CNPJ, else the entity's
    // digits as a CPF (up to 11) or a CNPJ.
    Q_AcertoFormaPagamento.SQL = {
        QStringLiteral("SELECT /*PRG# 3416*/ AFP.ID_ACERTO_FORMA_PAGAMENTO, AFP.ID_ACERTO, AFP.VALOR, AFP.SEQUENCIAL_TITULO_PAGAR,"),
        QStringLiteral("       TO_CHAR(AFP.DATA, 'DD/MM/YYYY') \"DATA\", AFP.DATA DATA_VENCIMENTO, TP.DATA_EMISSAO DATA_EMISSAO_TITULO,"),
        QStringLiteral("       E.NOME, PR.INSCRICAO_PRODUTOR RG_INSCRICAO, CI.UF, CI.DESCRICAO CIDADE, PR.DESCRICAO ENDERECO,"),
        QStringLiteral("       CASE WHEN CFG.CODIGO_PAIS_EMPRESA = 5860 THEN E.CPF_CNPJ"),
        QStringLiteral("            WHEN PR.CNPJ_PROPRIEDADE IS NOT NULL THEN PR.CNPJ_PROPRIEDADE"),
        QStringLiteral("            WHEN LENGTH(REGEXP_REPLACE(E.CPF_CNPJ, '[^0-9]', '', 'g')) <= 11"),
        QStringLiteral("            THEN REGEXP_REPLACE(LPAD(REGEXP_REPLACE(E.CPF_CNPJ, '[^0-9]', '', 'g'), 11, '0'),"),
        QStringLiteral("                                '^(\\d{3})(\\d{3})(\\d{3})(\\d{2})$', '\\1.\\2.\\3-\\4')"),
        QStringLiteral("            ELSE REGEXP_REPLACE(LPAD(REGEXP_REPLACE(E.CPF_CNPJ, '[^0-9]', '', 'g'), 14, '0'),"),
        QStringLiteral("                                '^(\\d{2})(\\d{3})(\\d{3})(\\d{4})(\\d{2})$', '\\1.\\2.\\3/\\4-\\5') END CPF_CNPJ,"),
        QStringLiteral("       NE.NOTA_ENTRADA, NE.TOTAL_PRODUTOS \"VALOR NOTA ENTRADA\", NE.DATA_EMISSAO \"EMISSAO NOTA ENTRADA\","),
        QStringLiteral("       COALESCE(NULLIF((SELECT SUM(IEN.QUANTIDADE) FROM ORBEX_PEC.ITEM_ESPECIE_NOTA IEN"),
        QStringLiteral("                         WHERE IEN.SEQUENCIAL_NOTA_ENTRADA = NE.SEQUENCIAL_NOTA_ENTRADA), 0),"),
        QStringLiteral("                (SELECT SUM(IEN.QUANTIDADE) FROM ORBEX_PEC.ITEM_ESPECIE_NOTA IEN"),
        QStringLiteral("                  WHERE IEN.SEQUENCIAL_NOTA_ENTRADA = A.SEQUENCIAL_NOTA_ENTRADA"),
        QStringLiteral("                     OR IEN.SEQUENCIAL_NOTA_ENTRADA IN (SELECT AN.SEQUENCIAL_NOTA_ENTRADA FROM ORBEX_PEC.ACERTO_NOTA_FISCAL AN"),
        QStringLiteral("                                                         WHERE AN.ID_ACERTO = A.ID_ACERTO)), 0) \"CABECAS\","),
        QStringLiteral("       A.VALOR_LIQUIDO, I.CIFRA SIFRAO, PAR.OBSERVACAO_NPR, CFG.CODIGO_PAIS_EMPRESA"),
        QStringLiteral("  FROM ORBEX_PEC.ACERTO_FORMA_PAGAMENTO AFP"),
        QStringLiteral("  JOIN ORBEX_PEC.ACERTO A ON A.ID_ACERTO = AFP.ID_ACERTO"),
        QStringLiteral("  LEFT JOIN ORBEX_PEC.ACERTO_NOTA_FISCAL ANF ON ANF.ID_ACERTO_NOTA_FISCAL = AFP.ID_ACERTO_NOTA_FISCAL"),
        QStringLiteral("  JOIN ORBEX_MAT.NOTA_ENTRADA NE"),
        QStringLiteral("    ON NE.SEQUENCIAL_NOTA_ENTRADA = COALESCE(ANF.SEQUENCIAL_NOTA_ENTRADA, AFP.SEQUENCIAL_NOTA_ENTRADA, A.SEQUENCIAL_NOTA_ENTRADA)"),
        QStringLiteral("  LEFT JOIN ORBEX_MAT.FORNECEDOR F ON F.CODIGO_FORNECEDOR = NE.CODIGO_FORNECEDOR"),
        QStringLiteral("  LEFT JOIN ORBEX_VEN.ENTIDADE E ON E.ID_ENTIDADE = F.ID_ENTIDADE"),
        QStringLiteral("  LEFT JOIN ORBEX_PEC.PROPRIEDADE_RURAL PR ON PR.ID_PROPRIEDADE_RURAL = A.ID_PROPRIEDADE_RURAL"),
        QStringLiteral("  LEFT JOIN ORBEX_FIN.CEP CP ON CP.CEP = PR.CEP"),
        QStringLiteral("  LEFT JOIN ORBEX_FIN.CIDADE CI ON CI.CODIGO_CIDADE = CP.CODIGO_CIDADE"),
        QStringLiteral("  JOIN ORBEX_FIN.TITULO_PAGAR TP ON TP.SEQUENCIAL_TITULO_PAGAR = AFP.SEQUENCIAL_TITULO_PAGAR"),
        QStringLiteral("  LEFT JOIN ORBEX_FIN.INDICE I ON I.CODIGO_INDICE = NE.CODIGO_INDICE"),
        QStringLiteral("  CROSS JOIN ORBEX.CONFIG_ORBEX CFG"),
        QStringLiteral("  LEFT JOIN ORBEX_PEC.PARAMETROS PAR ON PAR.CODIGO_EMPRESA = NE.CODIGO_EMPRESA"),
        QStringLiteral(" WHERE AFP.ID_ACERTO = :ID_ACERTO AND AFP.SITUACAO_PAGAMENTO = 'C'"),
        QStringLiteral(" ORDER BY AFP.ID_ACERTO_FORMA_PAGAMENTO DESC"),
    };

    // The title the second rural-note layout prints, with the supplier's bank for the
    // contract's transfer.
    Q_Recibo.SQL = {
        QStringLiteral("SELECT /*PRG #8387*/ TP.SEQUENCIAL_TITULO_PAGAR, TP.VALOR, TP.DATA_EMISSAO, TP.DATA_VENCIMENTO,"),
        QStringLiteral("       COALESCE(TO_CHAR(F.CODIGO_BANCO), 'NÃO INFORMADO') BANCO,"),
        QStringLiteral("       COALESCE(F.CODIGO_AGENCIA, 'NÃO INFORMADO') AGENCIA,"),
        QStringLiteral("       COALESCE(F.CONTA_CORRENTE_FORNECEDOR, 'NÃO INFORMADO') CONTA"),
        QStringLiteral("  FROM ORBEX_FIN.TITULO_PAGAR TP"),
        QStringLiteral("  JOIN ORBEX_PEC.ACERTO_FORMA_PAGAMENTO AFP ON AFP.SEQUENCIAL_TITULO_PAGAR = TP.SEQUENCIAL_TITULO_PAGAR"),
        QStringLiteral("  JOIN ORBEX_MAT.NOTA_ENTRADA NE ON NE.SEQUENCIAL_NOTA_ENTRADA = AFP.SEQUENCIAL_NOTA_ENTRADA"),
        QStringLiteral("  LEFT JOIN ORBEX_MAT.FORNECEDOR F ON F.CODIGO_FORNECEDOR = NE.CODIGO_FORNECEDOR"),
        QStringLiteral(" WHERE TP.SEQUENCIAL_TITULO_PAGAR = :SEQUENCIAL_TITULO_PAGAR"),
    };

    edtNaturezaOperacao = new ui::TEdit(this, QStringLiteral("edtNaturezaOperacao"));
    edtNaturezaOperacao->SetVisible(false);

    // Checked before its handler is bound: the default issuer is read on show.
    RadioButton1->SetChecked(true);
    RadioButton1->OnClick = [this](ui::TObject* s) { HabilitaBotao(s); };
    RadioButton2->OnClick = [this](ui::TObject* s) { HabilitaBotao(s); };
    RadioButton3->OnClick = [this](ui::TObject* s) { HabilitaBotao(s); };
    SpeedButton2->OnClick = [this](ui::TObject* s) { SpeedButton2Click(s); };
    NumEdit1->OnExit = [this](ui::TObject* s) { NumEdit1Exit(s); };
    NumEdit1->OnKeyDown = [this](ui::TObject*, int& Key, ui::TShiftState) {
        if (Key == ui::VK_F3) SpeedButton2->Click();
    };
    MontaRecibo();
    MontaNotaPromissoria();
    MontaNotaPromissoriaRural();
    MontaNotaPromissoriaRuralModelo2();
}

QString TF_RFaturamentoEntrada::empresa(const char* campo) const {
    return Q_Empresa.Active() && !Q_Empresa.IsEmpty() ? Q_Empresa.FieldByName(QString::fromUtf8(campo)).AsString() : QString();
}

// The promissory note: one page per payment line, the same note in both halves. Its
// amount in words stays in Portuguese abroad; only the day and month follow the country.
void TF_RFaturamentoEntrada::MontaNotaPromissoria() {
    report::ReportLayout& r = ppReportNPRelatorio;
    r.title = QStringLiteral("Nota Promissória");
    r.page.margins = QMarginsF(10, 8, 10, 8);
    r.copiesPerPage = 2;
    const double largura = r.printableWidth();
    report::Section& linhas = r.addSection(&Q_AcertoFormaPagamento, QStringLiteral("Linhas"));
    linhas.printWhenEmpty = false;
    report::Band& b = linhas.detail;
    b.height = r.printableHeight() - 2;
    auto rotulo = [&b](const QString& texto, const QRectF& rect) -> report::Item& { return b.addLabel(texto, rect); };
    auto calc = [&b](const QString& nome, const QRectF& rect, std::function<QVariant(const report::PrintContext&)> f) -> report::Item& {
        return b.addCalc(nome, rect, std::move(f)).named(nome);
    };
    auto campo = [this](const char* nome) {
        return [this, nome](const report::PrintContext&) -> QVariant {
            return Q_AcertoFormaPagamento.FieldByName(QString::fromUtf8(nome)).AsString();
        };
    };
    auto emitente = [this](const char* nome) {
        return [this, nome](const report::PrintContext&) -> QVariant {
            return Q_Entidade.Active() && !Q_Entidade.IsEmpty() && !Label2->Caption().isEmpty()
                       ? Q_Entidade.FieldByName(QString::fromUtf8(nome)).AsString()
                       : QString();
        };
    };
    b.addBox(QRectF(0, 0, largura, b.height - 4));
    rotulo(QStringLiteral("Nota Promissória "), QRectF(4, 3, 70, 8)).bold().size(14);
    rotulo(QStringLiteral("Número"), QRectF(80, 3, 20, 5)).bold();
    rotulo(QStringLiteral("Não Negociável"), QRectF(80, 8, 40, 5)).italic();
    calc(QStringLiteral("Via"), QRectF(largura - 34, 3, 30, 5),
         [](const report::PrintContext& c) { return c.copy == 1 ? QStringLiteral("1ª Via") : QStringLiteral("2ª Via"); })
        .bold()
        .alignRight();
    rotulo(QStringLiteral("Cópia"), QRectF(largura - 34, 8, 30, 5)).named(QStringLiteral("Copia")).italic().alignRight();
    rotulo(QStringLiteral("Vencimento"), QRectF(125, 3, 25, 5)).bold();
    calc(QStringLiteral("Vencimento"), QRectF(125, 8, 50, 5), [this](const report::PrintContext&) -> QVariant {
        return rfaturamento::DataPorExtenso(Q_AcertoFormaPagamento.FieldByName(QStringLiteral("DATA_VENCIMENTO")).AsDateTime().date(),
                                            espanhol() ? TIdioma::Espanhol : TIdioma::Portugues);
    });
    calc(QStringLiteral("Valor"), QRectF(largura - 60, 14, 56, 7), [this](const report::PrintContext&) -> QVariant {
             return Q_AcertoFormaPagamento.FieldByName(QStringLiteral("SIFRAO")).AsString() + QLatin1Char(' ') +
                    db::FormatFloat(QStringLiteral("#,0.00;-#,0.00"), Q_AcertoFormaPagamento.FieldByName(QStringLiteral("VALOR")).AsFloat());
         })
        .bold()
        .size(12)
        .alignRight();
    double y = 26;
    rotulo(QStringLiteral("Aos"), QRectF(4, y, 8, 5));
    calc(QStringLiteral("DiaVencimento"), QRectF(12, y, largura - 16, 5), [this](const report::PrintContext&) -> QVariant {
        const QDate vencimento = Q_AcertoFormaPagamento.FieldByName(QStringLiteral("DATA_VENCIMENTO")).AsDateTime().date();
        const TIdioma lingua = espanhol() ? TIdioma::Espanhol : TIdioma::Portugues;
        return DiaExtenso(vencimento.day(), lingua) + QStringLiteral(" dia(s) do mes de ") + MesExtenso(vencimento.month(), lingua).toUpper() +
               QStringLiteral(" de ") + QString::number(vencimento.year());
    });
    y += 6;
    rotulo(QStringLiteral("pagarei "), QRectF(4, y, 16, 5));
    rotulo(QStringLiteral("por esta única via de "), QRectF(20, y, 36, 5));
    rotulo(QStringLiteral("NOTA PROMISSÓRIA "), QRectF(56, y, 40, 5)).bold();
    calc(QStringLiteral("Favorecido"), QRectF(96, y, largura - 100, 5), [this](const report::PrintContext&) -> QVariant {
        return QStringLiteral("a ") + Q_AcertoFormaPagamento.FieldByName(QStringLiteral("NOME")).AsString();
    });
    y += 6;
    calc(QStringLiteral("DocumentoFavorecido"), QRectF(4, y, largura - 8, 5), [this](const report::PrintContext&) -> QVariant {
        return QStringLiteral("CNPJ/CPF Nº ") + Q_AcertoFormaPagamento.FieldByName(QStringLiteral("CPF_CNPJ")).AsString();
    });
    y += 6;
    rotulo(QStringLiteral("ou à sua ordem, a quantia de "), QRectF(4, y, 46, 5));
    calc(QStringLiteral("Extenso"), QRectF(50, y, largura - 54, 10), [this](const report::PrintContext&) -> QVariant {
        return QStringLiteral("(") + TExtenso().Extenso(Q_AcertoFormaPagamento.FieldByName(QStringLiteral("VALOR")).AsFloat()).toUpper() +
               QStringLiteral(")");
    }).wrap(false);
    y += 11;
    rotulo(QStringLiteral("em moeda corrente deste País."), QRectF(4, y, 60, 5));
    rotulo(QStringLiteral("Pagável em"), QRectF(70, y, 20, 5));
    calc(QStringLiteral("Praca"), QRectF(90, y, largura - 94, 5), campo("CIDADE"));
    y += 10;
    const struct {
        const char* rotulo;
        const char* campo;
    } dados[] = {{"Emitente", "NOME"}, {"CPF/CNPJ", "CPF_CNPJ"}, {"Endereço", "ENDERECO"}};
    for (const auto& d : dados) {
        rotulo(QString::fromUtf8(d.rotulo), QRectF(4, y, 22, 5)).bold();
        calc(QStringLiteral("Emitente_") + QString::fromUtf8(d.campo), QRectF(26, y, 100, 5), emitente(d.campo));
        y += 6;
    }
    calc(QStringLiteral("LocalData"), QRectF(largura - 90, y, 86, 5), [this](const report::PrintContext&) -> QVariant {
        return empresa("CIDADE") + QStringLiteral(", ") +
               rfaturamento::DataPorExtenso(Q_AcertoFormaPagamento.FieldByName(QStringLiteral("DATA_EMISSAO_TITULO")).AsDateTime().date(),
                                            espanhol() ? TIdioma::Espanhol : TIdioma::Portugues);
    }).alignRight();
    b.beforePrint = [](report::Band::Event& e) {
        for (report::Item& item : e.items)
            if (item.name == QLatin1String("Copia")) item.visible = e.context.copy == 2;
    };
}

bool TF_RFaturamentoEntrada::espanhol() const {
    return BuscaConfiguracao(QStringLiteral("CODIGO_PAIS_EMPRESA")).toString() == kPaisEspanhol;
}

QString TF_RFaturamentoEntrada::extenso(double v) const {
    TExtenso e;
    if (espanhol()) {
        e.Idioma = TIdioma::Espanhol;
        e.Moeda = QStringLiteral("peso");
        e.MoedaPlural = QStringLiteral("pesos");
    }
    return QStringLiteral("(") + e.Extenso(v).toUpper() + QStringLiteral(")");
}

bool TF_RFaturamentoEntrada::GrupoIcmsConfigurado(bool avisa) {
    if (Q_Parametros.Active() && !Q_Parametros.IsEmpty() && Q_Parametros.FieldByName(QStringLiteral("SEQUENCIAL_GRUPO_ICMS")).AsFloat() != 0)
        return true;
    if (avisa)
        ui::MessageBox(QStringLiteral("Grupo de Icms não configurado nos parâmetros de Compra de Gado (Aba Faturamento) para a Empresa") +
                           Q_Acerto.FieldByName(QStringLiteral("CODIGO_EMPRESA")).AsString() + QStringLiteral(".") +
                           QStringLiteral("\r\n") + QStringLiteral("Para continuar faça a parametrização necessária."),
                       QStringLiteral("Atenção"), ui::MB_ICONWARNING);
    return false;
}

void TF_RFaturamentoEntrada::FormShow(ui::TObject* Sender) {
    // 1.
    TCF_RFaturamentoEntrada::FormShow(Sender);
    Q_Acerto.Close();
    Q_Acerto.ParamByName(QStringLiteral("ID_ACERTO")).SetAsFloat(idAcerto_);
    Q_Acerto.Open();
    const QVariant empresa = Q_Acerto.FieldByName(QStringLiteral("CODIGO_EMPRESA")).Value();
    // 2.
    Q_Parametros.Close();
    Q_Parametros.ParamByName(QStringLiteral("CODIGO_EMPRESA")).SetValue(empresa);
    Q_Parametros.Open();
    v_utiliza_npr_contrato = !Q_Parametros.IsEmpty() && Q_Parametros.FieldByName(QStringLiteral("MODELO_NPR")).AsString().trimmed() == QLatin1String("1");
    GrupoIcmsConfigurado(true);
    Q_VenParametros.Close();
    Q_VenParametros.ParamByName(QStringLiteral("CODIGO_EMPRESA")).SetValue(empresa);
    Q_VenParametros.Open();
    utiliza_nfe = Q_VenParametros.IsEmpty() ? 0 : Q_VenParametros.FieldByName(QStringLiteral("UTILIZA_NFE")).AsInteger();
    tipo_ambiente = Q_VenParametros.IsEmpty() ? 0 : Q_VenParametros.FieldByName(QStringLiteral("IDENTIFICACAO_AMBIENTE_NFE")).AsInteger();
    valor = 0;
    // 3. Another user may have changed the settlements meanwhile.
    if (detalhe_ != nullptr && detalhe_->Q_Acerto.Active()) {
        detalhe_->Q_Acerto.Close();
        detalhe_->Q_Acerto.Open();
        detalhe_->Q_Acerto.Locate(QStringLiteral("ID_ACERTO"), idAcerto_);
    }
    Q_NotaEntrada.Close();
    Q_NotaEntrada.ParamByName(QStringLiteral("SEQUENCIAL_NOTA_ENTRADA")).SetValue(Q_Acerto.FieldByName(QStringLiteral("SEQUENCIAL_NOTA_ENTRADA")).Value());
    Q_NotaEntrada.Open();
    Q_ContaFormaPagamento.Close();
    Q_ContaFormaPagamento.ParamByName(QStringLiteral("ID_ACERTO")).SetAsFloat(idAcerto_);
    Q_ContaFormaPagamento.Open();
    Q_Tipo_Entidade.Close();
    Q_Tipo_Entidade.Open();
    GroupBox1->SetVisible(false);
    // 4.
    if (!Q_Parametros.IsEmpty()) {
        QVariant natureza;
        if (Q_Acerto.FieldByName(QStringLiteral("COMPRA_TRANSFERENCIA")).AsInteger() != 1) {
            natureza = Q_Parametros.FieldByName(Q_Acerto.FieldByName(QStringLiteral("UF_PROPRIEDADE")).AsString() !=
                                                        Q_Acerto.FieldByName(QStringLiteral("UF_EMPRESA")).AsString()
                                                    ? QStringLiteral("NATUREZA_FORA_ESTADO")
                                                    : QStringLiteral("NATUREZA_DENTRO_ESTADO"))
                           .Value();
        } else {
            natureza = Q_Parametros.FieldByName(QStringLiteral("NATUREZA_TRANSF_FORA_UF")).Value();
            if (natureza.isNull())
                ui::MessageDlg(QStringLiteral("Atenção! Parametrizar a natureza operação de transferência!"),
                               ui::MsgDlgType::Information, ui::mbOK);
        }
        edtNaturezaOperacao->SetText(natureza.isNull() ? QString() : natureza.toString());
    }
    // 5.
    Q_AcertoFormaPagamento.Close();
    Q_AcertoFormaPagamento.ParamByName(QStringLiteral("ID_ACERTO")).SetAsFloat(idAcerto_);
    Q_AcertoFormaPagamento.Open();
    if (RadioButton1->Checked()) HabilitaBotao(RadioButton1);
}

void TF_RFaturamentoEntrada::HabilitaBotao(ui::TObject*) {
    if (RadioButton1->Checked()) {
        GroupBox1->SetVisible(true);
        cbContrato->SetVisible(false);
        const QVariant emitente = BuscaConfiguracao(QStringLiteral("EMITENTE_DEFAULT"));
        if (!emitente.isNull() && emitente.toDouble() != 0) {
            NumEdit1->SetValue(emitente.toDouble());
            NumEdit1Exit(NumEdit1);
        }
    } else if (RadioButton2->Checked()) {
        GroupBox1->SetVisible(false);
        cbContrato->SetChecked(false);
        cbContrato->SetVisible(v_utiliza_npr_contrato);
    } else if (RadioButton3->Checked()) {
        GroupBox1->SetVisible(false);
        cbContrato->SetVisible(false);
    }
}

void TF_RFaturamentoEntrada::SpeedButton2Click(ui::TObject*) {
    const QVariant codigo = F_PesquisaGlobal5->Open(
        QStringLiteral("Select /*PRG# 3416*/ distinct e.codigo_entidade \"Entidade\", e.nome \"Nome\", e.CPF_CNPJ "
                       " from orbex_ven.entidade e, orbex_ven.relacionamento_entidade r "
                       " where e.id_entidade = r.id_entidade and r.id_tipo_entidade = "
                       "(select t.id_tipo_entidade from orbex_ven.tipo_entidade t where t.codigo_tipo_entidade = 7)"),
        1, 2, 1, pgWordSearch);
    if (codigo.isNull()) return;
    NumEdit1->SetValue(codigo.toDouble());
    NumEdit1Exit(NumEdit1);
}

void TF_RFaturamentoEntrada::NumEdit1Exit(ui::TObject*) {
    if (NumEdit1->Text().trimmed().isEmpty() || NumEdit1->Value() == 0) {
        Label2->SetCaption({});
        return;
    }
    Q_Entidade.Close();
    Q_Entidade.ParamByName(QStringLiteral("CODIGO_ENTIDADE")).SetAsFloat(NumEdit1->Value());
    Q_Entidade.ParamByName(QStringLiteral("ID_TIPO_ENTIDADE"))
        .SetValue(Q_Tipo_Entidade.Active() && !Q_Tipo_Entidade.IsEmpty() ? Q_Tipo_Entidade.FieldByName(QStringLiteral("ID_TIPO_ENTIDADE")).Value()
                                                                          : QVariant());
    Q_Entidade.Open();
    if (Q_Entidade.IsEmpty() || Q_Entidade.FieldByName(QStringLiteral("RELACIONAMENTOS")).AsInteger() == 0) {
        ui::MessageBox(QStringLiteral("O Código selecionado não é um funcionário válido! "), QStringLiteral("Atenção"),
                       ui::MB_ICONINFORMATION);
        NumEdit1->SetText({});
        Label2->SetCaption({});
        NumEdit1->SetFocus();
        return;
    }
    Label2->SetCaption(Q_Entidade.FieldByName(QStringLiteral("NOME")).AsString());
}

void TF_RFaturamentoEntrada::MontaRecibo() {
    report::ReportLayout& r = ppReportReciboRelatorio.Relatorio;
    // The receipt's page is one payment line: its two copies are the detail's.
    report::Section& linhas = r.addSection(&Q_AcertoFormaPagamento, QStringLiteral("Linhas"));
    linhas.detail = r.titleBand;
    linhas.printWhenEmpty = false;
    r.titleBand = report::Band();
    using C = TCF_RFaturamentoEntradaReciboRelatorio;
    auto campo = [this](const char* nome) {
        return [this, nome](const report::PrintContext&) -> QVariant {
            return Q_AcertoFormaPagamento.FieldByName(QString::fromUtf8(nome)).Value();
        };
    };
    auto empresa = [this](const char* nome) {
        return [this, nome](const report::PrintContext&) -> QVariant {
            return Q_Empresa.Active() && !Q_Empresa.IsEmpty() ? Q_Empresa.FieldByName(QString::fromUtf8(nome)).Value() : QVariant();
        };
    };
    auto valorLinha = [this](const report::PrintContext&) -> QVariant {
        return db::FormatFloat(QStringLiteral("#,0.00;-#,0.00"), Q_AcertoFormaPagamento.FieldByName(QStringLiteral("VALOR")).AsFloat());
    };
    r.bindCalc(QString::fromLatin1(C::kEmpresa), empresa("RAZAO_SOCIAL"));
    r.bindCalc(QString::fromLatin1(C::kFilial), empresa("Filial"));
    r.bindCalc(QString::fromLatin1(C::kEndereco), empresa("Endereço"));
    r.bindCalc(QString::fromLatin1(C::kInscricao), empresa("INSCRICAO_ESTADUAL"));
    r.bindCalc(QString::fromLatin1(C::kFone), empresa("FAX"));
    r.bindCalc(QString::fromLatin1(C::kCnpj), empresa("CGC"));
    r.bindCalc(QString::fromLatin1(C::kFirma), empresa("RAZAO_SOCIAL"));
    r.bindCalc(QString::fromLatin1(C::kValor), valorLinha);
    // The invoice's currency, before the value and in the declaration.
    r.bindCalc(QString::fromLatin1(C::kMoeda), campo("SIFRAO"));
    r.bindCalc(QString::fromLatin1(C::kImportancia), [this](const report::PrintContext&) -> QVariant {
        return QStringLiteral("a importância líquida de ") + Q_AcertoFormaPagamento.FieldByName(QStringLiteral("SIFRAO")).AsString();
    });
    // The second copy carries the title's key, beside the signature block.
    linhas.detail
        .addCalc(QStringLiteral("Chave"), QRectF(0, 133, 29, 5),
                 [this](const report::PrintContext&) -> QVariant {
                     return QStringLiteral("Chave: ") + Q_AcertoFormaPagamento.FieldByName(QStringLiteral("SEQUENCIAL_TITULO_PAGAR")).AsString();
                 })
        .named(QStringLiteral("Chave"));
    linhas.detail.beforePrint = [copia = linhas.detail.beforePrint](report::Band::Event& e) {
        if (copia) copia(e);
        for (report::Item& item : e.items)
            if (item.name == QLatin1String("Chave")) item.visible = e.context.copy == 2;
    };
    r.bindCalc(QString::fromLatin1(C::kValorCorpo), valorLinha);
    r.bindCalc(QString::fromLatin1(C::kExtenso), [this](const report::PrintContext&) -> QVariant {
        return extenso(Q_AcertoFormaPagamento.FieldByName(QStringLiteral("VALOR")).AsFloat());
    });
    r.bindCalc(QString::fromLatin1(C::kReferente), [this](const report::PrintContext& c) -> QVariant {
        const auto i = static_cast<std::size_t>(c.recordNumber - 1);
        if (c.recordNumber < 1 || i >= referentes_.size()) return QString();
        return c.copy == 1 ? referentes_[i].first : referentes_[i].second;
    });
    r.bindCalc(QString::fromLatin1(C::kPecuarista), campo("NOME"));
    r.bindCalc(QString::fromLatin1(C::kInscricaoPecuarista), campo("RG_INSCRICAO"));
    r.bindCalc(QString::fromLatin1(C::kUf), campo("UF"));
    r.bindCalc(QString::fromLatin1(C::kLocalData), [this](const report::PrintContext&) -> QVariant {
        const QString cidade = Q_Empresa.Active() && !Q_Empresa.IsEmpty() ? Q_Empresa.FieldByName(QStringLiteral("CIDADE")).AsString() : QString();
        return cidade + QStringLiteral(" ,") +
               rfaturamento::DataPorExtenso(Q_AcertoFormaPagamento.FieldByName(QStringLiteral("DATA_EMISSAO_TITULO")).AsDateTime().date(),
                                            espanhol() ? TIdioma::Espanhol : TIdioma::Portugues);
    });
    r.bindCalc(QString::fromLatin1(C::kNome), campo("NOME"));
    r.bindCalc(QString::fromLatin1(C::kEnderecoPecuarista), campo("ENDERECO"));
    r.bindCalc(QString::fromLatin1(C::kCidade), campo("CIDADE"));
    r.bindCalc(QString::fromLatin1(C::kDocumento), campo("CPF_CNPJ"));
}

// The rural promissory note of the first layout: the company's header, one page per
// payment line, both copies; abroad the day connector and the amount in words are
// Spanish.
void TF_RFaturamentoEntrada::MontaNotaPromissoriaRural() {
    report::ReportLayout& r = ppReportNPRRelatorio;
    r.title = QStringLiteral("Nota Promissória Rural");
    r.page.margins = QMarginsF(8, 8, 8, 8);
    r.copiesPerPage = 2;
    const double largura = r.printableWidth();
    report::Section& linhas = r.addSection(&Q_AcertoFormaPagamento, QStringLiteral("Linhas"));
    linhas.printWhenEmpty = false;
    report::Band& b = linhas.detail;
    b.height = r.printableHeight() - 2;
    auto rotulo = [&b](const QString& texto, const QRectF& rect) -> report::Item& { return b.addLabel(texto, rect); };
    auto calc = [&b](const QString& nome, const QRectF& rect, std::function<QVariant(const report::PrintContext&)> f) -> report::Item& {
        return b.addCalc(nome, rect, std::move(f)).named(nome);
    };
    auto daEmpresa = [this](const char* nome) {
        return [this, nome](const report::PrintContext&) -> QVariant { return empresa(nome); };
    };
    auto campo = [this](const char* nome) {
        return [this, nome](const report::PrintContext&) -> QVariant {
            return Q_AcertoFormaPagamento.FieldByName(QString::fromUtf8(nome)).AsString();
        };
    };
    // The header: the title's frame above; the logo's frame, the company's frame and
    // the copy, due date and value beside them.
    b.addBox(QRectF(largura - 64, 0, 64, 8)).named(QStringLiteral("Shape7"));
    rotulo(QStringLiteral("   Nota Promissória Rural "), QRectF(largura - 63, 0.5, 62, 7)).bold().size(12);
    b.addBox(QRectF(0, 9, 30, 32)).named(QStringLiteral("Shape6"));
    b.addImage(QImage(), QRectF(1, 10, 26, 30)).named(QString::fromLatin1(TCF_RFaturamentoEntradaReciboRelatorio::kLogotipo));
    b.addBox(QRectF(31, 9, largura - 64, 32)).named(QStringLiteral("Shape8"));
    const struct {
        const char* rotulo;
        const char* campo;
        double y;
    } cabecalho[] = {{"Empresa:", "RAZAO_SOCIAL", 10}, {"Filial:", "Filial", 15}, {"", "Endereço", 20}, {"Inscr. Est.", "INSCRICAO_ESTADUAL", 25},
                     {"Fone/Fax", "FAX", 30}, {"CNPJ", "CGC", 35}};
    for (const auto& c : cabecalho) {
        if (*c.rotulo) rotulo(QString::fromUtf8(c.rotulo), QRectF(32, c.y, 16, 5)).bold();
        calc(QStringLiteral("Empresa_") + QString::fromUtf8(c.campo), QRectF(52, c.y, largura - 86, 5), daEmpresa(c.campo));
    }
    const double coluna = largura - 32;
    calc(QStringLiteral("Via"), QRectF(coluna, 9, 32, 5),
         [](const report::PrintContext& c) { return c.copy == 1 ? QStringLiteral("1ª Via") : QStringLiteral("2ª Via"); })
        .bold()
        .alignRight();
    rotulo(QStringLiteral("Cópia"), QRectF(coluna, 14, 32, 5)).named(QStringLiteral("Copia")).italic().alignRight();
    rotulo(QStringLiteral("Vencimento"), QRectF(coluna, 19, 32, 5)).bold().alignRight();
    calc(QStringLiteral("Vencimento"), QRectF(coluna, 24, 32, 5), campo("DATA")).alignRight();
    calc(QStringLiteral("Valor"), QRectF(coluna - 1, 31, 33, 7), [this](const report::PrintContext&) -> QVariant {
             return Q_AcertoFormaPagamento.FieldByName(QStringLiteral("SIFRAO")).AsString() + QLatin1Char(' ') +
                    db::FormatFloat(QStringLiteral("#,0.00;-#,0.00"), Q_AcertoFormaPagamento.FieldByName(QStringLiteral("VALOR")).AsFloat());
         })
        .bold()
        .size(12)
        .alignRight();
    double y = 45;
    rotulo(QStringLiteral("Aos"), QRectF(0, y, 8, 5));
    calc(QStringLiteral("DiaVencimento"), QRectF(8, y, 100, 5), [this](const report::PrintContext&) -> QVariant {
        const QDate vencimento = Q_AcertoFormaPagamento.FieldByName(QStringLiteral("DATA_VENCIMENTO")).AsDateTime().date();
        const TIdioma lingua = espanhol() ? TIdioma::Espanhol : TIdioma::Portugues;
        return DiaExtenso(vencimento.day(), lingua) + (espanhol() ? QStringLiteral(" dia(s) del mes de ") : QStringLiteral(" dia(s) do mes de ")) +
               MesExtenso(vencimento.month(), lingua).toUpper() + QStringLiteral(" de ") + QString::number(vencimento.year());
    });
    rotulo(QStringLiteral(" por esta "), QRectF(108, y, 16, 5));
    rotulo(QStringLiteral("NOTA PROMISSÓRIA RURAL"), QRectF(124, y, 50, 5)).bold();
    y += 6;
    rotulo(QStringLiteral("pagaremos à "), QRectF(0, y, 24, 5));
    calc(QStringLiteral("Favorecido"), QRectF(24, y, 96, 5), campo("NOME")).bold();
    calc(QStringLiteral("DocumentoFavorecido"), QRectF(120, y, largura - 120, 5), [this](const report::PrintContext&) -> QVariant {
        return QStringLiteral("CNPJ/CPF Nº ") + Q_AcertoFormaPagamento.FieldByName(QStringLiteral("CPF_CNPJ")).AsString();
    });
    y += 6;
    // One line here: a blank keeps the second copy's "a quantia de" off the state.
    calc(QStringLiteral("Praca"), QRectF(0, y, largura, 5), [this](const report::PrintContext& c) -> QVariant {
        return QStringLiteral("ou à sua ordem na praça de ") + empresa("CIDADE_UF") +
               (c.copy == 1 ? QStringLiteral("- a quantia de") : QStringLiteral(" a quantia de"));
    });
    y += 6;
    calc(QStringLiteral("Extenso"), QRectF(0, y, largura, 10), [this](const report::PrintContext&) -> QVariant {
        return extenso(Q_AcertoFormaPagamento.FieldByName(QStringLiteral("VALOR")).AsFloat());
    }).wrap(false);
    y += 11;
    calc(QStringLiteral("Compra"), QRectF(0, y, largura, 5), [this](const report::PrintContext&) -> QVariant {
        return QStringLiteral("pelo valor da compra que lhe fizemos de ") +
               db::FormatFloat(QStringLiteral("0"), Q_AcertoFormaPagamento.FieldByName(QStringLiteral("CABECAS")).AsFloat()) + QLatin1Char(' ') +
               grupoEspecie_;
    });
    y += 6;
    rotulo(QStringLiteral("Fatura Nº(s)"), QRectF(0, y, 22, 5));
    calc(QStringLiteral("Fatura"), QRectF(22, y, 60, 5), campo("NOTA_ENTRADA"));
    y += 8;
    calc(QStringLiteral("CidadeEmissao"), QRectF(largura - 129, y, 64.5, 5),
         [this](const report::PrintContext&) -> QVariant { return empresa("CIDADE") + QStringLiteral(", "); })
        .alignRight();
    calc(QStringLiteral("Emissao"), QRectF(largura - 64.3, y, 64.3, 5), [this](const report::PrintContext&) -> QVariant {
        return rfaturamento::DataPorExtenso(Q_AcertoFormaPagamento.FieldByName(QStringLiteral("DATA_EMISSAO_TITULO")).AsDateTime().date(),
                                            espanhol() ? TIdioma::Espanhol : TIdioma::Portugues);
    });
    y += 14;
    b.addLine(QLineF(largura - 100, y, largura, y));
    calc(QStringLiteral("Assinatura"), QRectF(largura - 100, y + 1, 100, 5), daEmpresa("RAZAO_SOCIAL")).alignCenter();
    rotulo(QStringLiteral("Não tendo sido descontada ou colocada em"), QRectF(0, y - 8, 80, 4)).size(7);
    rotulo(QStringLiteral("cobrança em Banco, esta N.P.R. será liquidada"), QRectF(0, y - 4, 80, 4)).size(7);
    rotulo(QStringLiteral("em escritório na praça de sua emissão."), QRectF(0, y, 80, 4)).size(7);
    calc(QStringLiteral("Chave"), QRectF(0, y + 6, 60, 5), [this](const report::PrintContext&) -> QVariant {
        return QStringLiteral("Chave: ") + Q_AcertoFormaPagamento.FieldByName(QStringLiteral("SEQUENCIAL_TITULO_PAGAR")).AsString();
    });
    for (const report::Item& item : b.items) posicoesNPR_.push_back(item.rect);
    b.beforePrint = [](report::Band::Event& e) {
        for (report::Item& item : e.items)
            if (item.name == QLatin1String("Copia") || item.name == QLatin1String("Chave")) item.visible = e.context.copy == 2;
    };
}

// The rural promissory note of the second layout: the first title's note in both
// halves of the first page, and the purchase contract on a page of its own, printed
// only when the page limit lets it.
void TF_RFaturamentoEntrada::MontaNotaPromissoriaRuralModelo2() {
    report::ReportLayout& r = ppReportNPRModelo2;
    r.title = QStringLiteral("Nota Promissória Rural");
    r.page.margins = QMarginsF(10, 8, 10, 8);
    const double largura = r.printableWidth();
    const double metade = r.printableHeight() / 2;
    report::Section& nota = r.addSection(&Q_Recibo, QStringLiteral("Nota"));
    nota.printWhenEmpty = false;
    report::Band& b = nota.detail;
    b.height = r.printableHeight() - 2;
    auto recibo = [this](const char* nome) -> db::Field& { return Q_Recibo.FieldByName(QString::fromUtf8(nome)); };
    auto linha = [this](const char* nome) { return Q_AcertoFormaPagamento.FieldByName(QString::fromUtf8(nome)).AsString(); };
    for (int via = 1; via <= 2; ++via) {
        const double y0 = (via - 1) * metade;
        auto calc = [&b, via, y0](const QString& nome, const QRectF& rect, std::function<QVariant()> f) -> report::Item& {
            return b.addCalc(nome, rect.translated(0, y0), [f = std::move(f)](const report::PrintContext&) { return f(); })
                .named(nome + QString::number(via));
        };
        auto rotulo = [&b, y0](const QString& texto, const QRectF& rect) -> report::Item& {
            return b.addLabel(texto, rect.translated(0, y0));
        };
        b.addImage(QImage(), QRectF(0, y0, 30, 14)).named(QString::fromLatin1(TCF_RFaturamentoEntradaReciboRelatorio::kLogotipo));
        const struct {
            const char* rotulo;
            const char* campo;
            double y;
        } cabecalho[] = {{"Empresa:", "RAZAO_SOCIAL", 0}, {"Filial:", "Filial", 5}, {"", "Endereço", 10},
                         {"Inscr. Est.", "INSCRICAO_ESTADUAL", 15}, {"Fone/Fax", "FAX", 20}, {"CNPJ", "CGC", 25}};
        for (const auto& c : cabecalho) {
            if (*c.rotulo) rotulo(QString::fromUtf8(c.rotulo), QRectF(34, c.y, 20, 5)).bold();
            const char* campo = c.campo;
            calc(QStringLiteral("Empresa_") + QString::fromUtf8(c.campo), QRectF(55, c.y, 80, 5), [this, campo] { return empresa(campo); });
        }
        rotulo(QStringLiteral("   Nota Promissória Rural "), QRectF(largura - 62, 0, 62, 7)).bold().size(12);
        rotulo(via == 1 ? QStringLiteral("1ª Via") : QStringLiteral("2ª Via"), QRectF(largura - 30, 7, 30, 5)).bold().alignRight();
        if (via == 2) rotulo(QStringLiteral("Cópia"), QRectF(largura - 30, 12, 30, 5)).italic().alignRight();
        rotulo(QStringLiteral("Vencimento"), QRectF(largura - 62, 17, 22, 5)).bold();
        calc(QStringLiteral("Vencimento"), QRectF(largura - 40, 17, 40, 5),
             [recibo] { return recibo("DATA_VENCIMENTO").AsDateTime().date().toString(QStringLiteral("dd/MM/yyyy")); })
            .alignRight();
        calc(QStringLiteral("Valor"), QRectF(largura - 62, 23, 62, 7), [recibo] {
            return QStringLiteral("R$ ") + db::FormatFloat(QStringLiteral("#,0.00;-#,0.00"), recibo("VALOR").AsFloat());
        }).bold().size(12).alignRight();
        double y = 36;
        rotulo(QStringLiteral("Aos"), QRectF(0, y, 8, 5));
        calc(QStringLiteral("VencimentoExtenso"), QRectF(8, y, 100, 5), [this, recibo] {
            const QDate vencimento = recibo("DATA_VENCIMENTO").AsDateTime().date();
            const TIdioma lingua = espanhol() ? TIdioma::Espanhol : TIdioma::Portugues;
            return DiaExtenso(vencimento.day(), lingua) + QStringLiteral(" dia(s) do mês de ") + MesExtenso(vencimento.month(), lingua).toUpper() +
                   QStringLiteral(" de ") + QString::number(vencimento.year());
        });
        rotulo(QStringLiteral(" por esta "), QRectF(108, y, 16, 5));
        rotulo(QStringLiteral("NOTA PROMISSÓRIA RURAL"), QRectF(124, y, 50, 5)).bold();
        y += 6;
        rotulo(QStringLiteral("pagaremos à "), QRectF(0, y, 24, 5));
        calc(QStringLiteral("Favorecido"), QRectF(24, y, 96, 5), [linha] { return linha("NOME"); }).bold();
        calc(QStringLiteral("DocumentoFavorecido"), QRectF(120, y, largura - 120, 5),
             [linha] { return QStringLiteral("CNPJ/CPF Nº ") + linha("CPF_CNPJ"); });
        y += 6;
        calc(QStringLiteral("Praca"), QRectF(0, y, largura, 5), [this, via] {
            return QStringLiteral("na praça de (") + empresa("CIDADE_UF") +
                   (via == 1 ? QStringLiteral(")- a quantia de") : QStringLiteral(") a quantia de"));
        });
        y += 6;
        calc(QStringLiteral("Extenso"), QRectF(0, y, largura, 10), [this, recibo] { return extenso(recibo("VALOR").AsFloat()); }).wrap(false);
        y += 11;
        calc(QStringLiteral("Compra"), QRectF(0, y, largura, 5), [this, linha] {
            return QStringLiteral("pelo valor da compra que lhe fizemos de ") + linha("CABECAS") + QStringLiteral(" (") +
                   rfaturamento::CabecasPorExtenso(Q_AcertoFormaPagamento.FieldByName(QStringLiteral("CABECAS")).AsFloat()) + QStringLiteral(") ") + grupoEspecie_ +
                   QStringLiteral(" para abate");
        });
        y += 6;
        calc(QStringLiteral("Fatura"), QRectF(0, y, largura, 5),
             [linha] { return QStringLiteral("conforme Nota(s) Fiscal(is) Fatura Nº(s) ") + linha("NOTA_ENTRADA"); });
        y += 6;
        calc(QStringLiteral("Observacao"), QRectF(0, y, largura, 5), [linha] { return linha("OBSERVACAO_NPR"); });
        y += 8;
        calc(QStringLiteral("LocalData"), QRectF(largura - 100, y, 100, 5), [this, recibo] {
            return empresa("CIDADE") + QStringLiteral(", ") +
                   rfaturamento::DataPorExtenso(recibo("DATA_EMISSAO").AsDateTime().date(), espanhol() ? TIdioma::Espanhol : TIdioma::Portugues);
        }).alignRight();
        y += 14;
        b.addLine(QLineF(largura - 100, y0 + y, largura, y0 + y));
        calc(QStringLiteral("Assinatura"), QRectF(largura - 100, y + 1, 100, 5), [this] { return empresa("RAZAO_SOCIAL"); }).alignCenter();
        if (via == 2)
            calc(QStringLiteral("Chave"), QRectF(0, y + 6, 60, 5),
                 [recibo] { return QStringLiteral("Chave: ") + recibo("SEQUENCIAL_TITULO_PAGAR").AsString(); });
    }
    report::Section& contrato = r.addSection(&Q_Recibo, QStringLiteral("Contrato"));
    contrato.printWhenEmpty = false;
    contrato.newPageBefore = true;
    contrato.detail.height = 10;
    contrato.detail.addCalc(QStringLiteral("Contrato"), QRectF(0, 0, largura, 10), [this](const report::PrintContext&) -> QVariant {
        return ContratoHtml();
    }).html().size(10);
}

// The contract's text, the data escaped so that a name never changes its markup.
QString TF_RFaturamentoEntrada::ContratoHtml() const {
    auto e = [](const QString& s) { return s.toHtmlEscaped(); };
    auto linha = [this](const char* nome) { return Q_AcertoFormaPagamento.FieldByName(QString::fromUtf8(nome)).AsString(); };
    auto recibo = [this](const char* nome) { return Q_Recibo.FieldByName(QString::fromUtf8(nome)).AsString(); };
    const QString cabecas = linha("CABECAS");
    const QString cidadeUf = empresa("CIDADE_UF");
    const QString notas = notasContrato_;
    QString h;
    h += QStringLiteral("<p align=\"center\"><b>CONTRATO PARTICULAR DE COMPRA E VENDA DE GADO PARA ABATE</b></p>");
    h += QStringLiteral("<p><b>VENDEDOR:</b> %1, inscrição de produtor %2, CNPJ/CPF Nº %3, da propriedade %4.</p>")
             .arg(e(linha("NOME")), e(linha("RG_INSCRICAO")), e(linha("CPF_CNPJ")), e(linha("ENDERECO")));
    h += QStringLiteral("<p><b>COMPRADORA:</b> %1, CNPJ %2, com sede em %3, %4.</p>")
             .arg(e(empresa("RAZAO_SOCIAL")), e(espanhol() ? db::FormatMaskText(kMascaraDocumentoExterior, empresa("CGC")) : empresa("CGC")),
                  e(empresa("Filial")), e(cidadeUf));
    h += QStringLiteral("<p><b>CAPÍTULO I - DO OBJETO</b></p><p>O VENDEDOR vende à COMPRADORA %1 (%2) cabeças de %3 para abate.</p>")
             .arg(e(cabecas), e(rfaturamento::CabecasPorExtenso(Q_AcertoFormaPagamento.FieldByName(QStringLiteral("CABECAS")).AsFloat())), e(grupoEspecie_));
    h += QStringLiteral("<p><b>CAPÍTULO II - DO PREÇO</b></p><p>O preço total é de R$ %1 %2, conforme Nota(s) Fiscal(is) %3, pago por Nota "
                        "Promissória Rural vinculada a transferência eletrônica para a conta %4, agência %5, banco %6 do VENDEDOR.</p>")
             .arg(db::FormatFloat(QStringLiteral("#,0.00;-#,0.00"), valorVencimentos_), e(extenso(valorVencimentos_)), e(notas),
                  e(recibo("CONTA")), e(recibo("AGENCIA")), e(recibo("BANCO")));
    h += QStringLiteral("<p><b>CAPÍTULO III - DOS PRAZOS</b></p><p>Vencimentos: %1.</p>").arg(e(vencimentoContrato_));
    h += QStringLiteral("<p><b>CAPÍTULO IV - DAS DISPOSIÇÕES FINAIS</b></p><p>Os títulos deste contrato não podem ser endossados nem "
                        "transferidos sem o consentimento da COMPRADORA. Fica eleito o foro de %1 para dirimir as questões deste "
                        "contrato.</p>")
             .arg(e(cidadeUf));
    h += QStringLiteral("<p align=\"right\">%1, %2</p>")
             .arg(e(empresa("CIDADE")), rfaturamento::DataPorExtenso(Q_Recibo.FieldByName(QStringLiteral("DATA_EMISSAO")).AsDateTime().date(),
                                                                     espanhol() ? TIdioma::Espanhol : TIdioma::Portugues));
    h += QStringLiteral("<p><br/>______________________________<br/>COMPRADORA</p><p><br/>______________________________<br/>VENDEDOR</p>"
                        "<p><br/>______________________________<br/>Testemunha 1</p><p><br/>______________________________<br/>Testemunha 2</p>");
    return h;
}

report::ReportLayout* TF_RFaturamentoEntrada::PreparaImpressao() {
    report::ReportLayout* r = EscolheRelatorio();
    if (r == nullptr) return nullptr;
    const bool exterior = espanhol();
    for (report::Band* b : r->allBands())
        for (report::Item& item : b->items)
            if (item.name.startsWith(QLatin1String("Empresa_CGC")) || item.name == QLatin1String(TCF_RFaturamentoEntradaReciboRelatorio::kCnpj) ||
                item.name == QLatin1String(TCF_RFaturamentoEntradaReciboRelatorio::kInscricaoPecuarista))
                item.displayFormat = exterior ? kMascaraDocumentoExterior : QString();
    if (r == &ppReportNPRRelatorio) PosicionaCabecalhoNPR(exterior);
    return r;
}

void TF_RFaturamentoEntrada::PosicionaCabecalhoNPR(bool exterior) {
    std::vector<report::Item>& itens = ppReportNPRRelatorio.sections.front().detail.items;
    for (std::size_t i = 0; i < itens.size() && i < posicoesNPR_.size(); ++i) {
        report::Item& item = itens[i];
        item.rect = posicoesNPR_[i];
        if (item.name == QLatin1String("Shape6")) item.visible = !exterior;
        if (!exterior) continue;
        for (const PosicaoExterior& p : kCabecalhoNPRExterior) {
            if (item.name != QLatin1String(p.item)) continue;
            item.rect.moveLeft(p.esquerda * kMmPorPolegada);
            if (p.largura > 0) item.rect.setWidth(p.largura * kMmPorPolegada);
        }
    }
}

report::ReportLayout* TF_RFaturamentoEntrada::EscolheRelatorio() {
    if (!GrupoIcmsConfigurado(true)) return nullptr;
    Q_Empresa.Close();
    Q_Empresa.ParamByName(QStringLiteral("CODIGO_EMPRESA")).SetValue(Q_Acerto.FieldByName(QStringLiteral("CODIGO_EMPRESA")).Value());
    Q_Empresa.Open();
    Q_AcertoFormaPagamento.Close();
    Q_AcertoFormaPagamento.ParamByName(QStringLiteral("ID_ACERTO")).SetAsFloat(idAcerto_);
    Q_AcertoFormaPagamento.Open();
    if (RadioButton1->Checked()) return &ppReportNPRelatorio;
    if (RadioButton2->Checked()) {
        if (!Q_Parametros.IsEmpty() && Q_Parametros.FieldByName(QStringLiteral("MODELO_NPR")).AsString().trimmed().toDouble() == 0) {
            Q_GrupoEspecieOC.Close();
            Q_GrupoEspecieOC.ParamByName(QStringLiteral("ID_ORDEM_COMPRA_GADO")).SetValue(Q_Acerto.FieldByName(QStringLiteral("ID_ORDEM_COMPRA_GADO")).Value());
            Q_GrupoEspecieOC.Open();
            grupoEspecie_ = Q_GrupoEspecieOC.FieldByName(QStringLiteral("DESCRICAO")).AsString() + QStringLiteral(" para abate conforme Nota(s) Fiscal(is)");
            if (report::Item* logo = ppReportNPRRelatorio.sections.front().detail.findItem(
                    QString::fromLatin1(TCF_RFaturamentoEntradaReciboRelatorio::kLogotipo));
                logo != nullptr && logo->image.isNull())
                logo->image = LogotipoEmpresa();
            return &ppReportNPRRelatorio;
        }
    }
    if (RadioButton2->Checked()) {
        Q_GrupoEspecieOC.Close();
        Q_GrupoEspecieOC.ParamByName(QStringLiteral("ID_ORDEM_COMPRA_GADO")).SetValue(Q_Acerto.FieldByName(QStringLiteral("ID_ORDEM_COMPRA_GADO")).Value());
        Q_GrupoEspecieOC.Open();
        grupoEspecie_ = Q_GrupoEspecieOC.FieldByName(QStringLiteral("DESCRICAO")).AsString();
        // The contract's terms and invoices: every printed title of the settlement, by due date.
        std::vector<std::pair<QDate, double>> vencimentos;
        QStringList notas;
        for (Q_AcertoFormaPagamento.First(); !Q_AcertoFormaPagamento.Eof(); Q_AcertoFormaPagamento.Next()) {
            vencimentos.emplace_back(Q_AcertoFormaPagamento.FieldByName(QStringLiteral("DATA_VENCIMENTO")).AsDateTime().date(),
                                     Q_AcertoFormaPagamento.FieldByName(QStringLiteral("VALOR")).AsFloat());
            const QString nota = Q_AcertoFormaPagamento.FieldByName(QStringLiteral("NOTA_ENTRADA")).AsString() + QStringLiteral(" emitida em: ") +
                                 Q_AcertoFormaPagamento.FieldByName(QStringLiteral("EMISSAO NOTA ENTRADA")).AsDateTime().date().toString(QStringLiteral("dd/MM/yyyy"));
            if (!notas.contains(nota)) notas << nota;
        }
        Q_AcertoFormaPagamento.First();
        std::stable_sort(vencimentos.begin(), vencimentos.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
        QStringList prazos;
        valorVencimentos_ = 0;
        for (const auto& [data, v] : vencimentos) {
            valorVencimentos_ += v;
            prazos << QStringLiteral("%1/%2/%3 - R$ %4")
                          .arg(data.day(), 2, 10, QLatin1Char('0'))
                          .arg(MesExtenso(data.month(), espanhol() ? TIdioma::Espanhol : TIdioma::Portugues).left(3).toUpper())
                          .arg(data.year())
                          .arg(db::FormatFloat(QStringLiteral("#,0.00;-#,0.00"), v));
        }
        vencimentoContrato_ = prazos.join(QStringLiteral(" / "));
        notasContrato_ = notas.join(QStringLiteral(", "));
        Q_Recibo.Close();
        Q_Recibo.ParamByName(QStringLiteral("SEQUENCIAL_TITULO_PAGAR"))
            .SetValue(Q_AcertoFormaPagamento.IsEmpty() ? QVariant() : Q_AcertoFormaPagamento.FieldByName(QStringLiteral("SEQUENCIAL_TITULO_PAGAR")).Value());
        Q_Recibo.Open();
        ppReportNPRModelo2.pageLimit = cbContrato->Checked() ? 2 : 1;
        if (!logotipoCarregado2_) {
            for (report::Item& item : ppReportNPRModelo2.sections.front().detail.items)
                if (item.name == QLatin1String(TCF_RFaturamentoEntradaReciboRelatorio::kLogotipo)) item.image = LogotipoEmpresa();
            logotipoCarregado2_ = true;
        }
        return &ppReportNPRModelo2;
    }
    // The wording follows the printing's own running sum, from zero every time.
    std::vector<rfaturamento::ReciboImpresso> recibos;
    for (Q_AcertoFormaPagamento.First(); !Q_AcertoFormaPagamento.Eof(); Q_AcertoFormaPagamento.Next())
        recibos.push_back({Q_AcertoFormaPagamento.FieldByName(QStringLiteral("VALOR")).AsFloat(),
                           Q_AcertoFormaPagamento.FieldByName(QStringLiteral("VALOR NOTA ENTRADA")).AsFloat(),
                           Q_AcertoFormaPagamento.FieldByName(QStringLiteral("NOTA_ENTRADA")).AsString(),
                           Q_AcertoFormaPagamento.FieldByName(QStringLiteral("EMISSAO NOTA ENTRADA")).AsDateTime().date()});
    Q_AcertoFormaPagamento.First();
    valor = 0;
    for (const auto& r : recibos) valor += r.valor;
    referentes_ = rfaturamento::ReferentesImpressao(
        recibos, Q_ContaFormaPagamento.FieldByName(QStringLiteral("quantidade")).AsInteger(),
        Q_Acerto.FieldByName(QStringLiteral("VALOR_LIQUIDO")).AsFloat(), rfaturamento::DocumentoRecibo(utiliza_nfe, tipo_ambiente),
        espanhol());
    if (!logotipoCarregado_) {
        if (report::Item* logo = ppReportReciboRelatorio.Relatorio.sections.front().detail.findItem(
                QString::fromLatin1(TCF_RFaturamentoEntradaReciboRelatorio::kLogotipo)))
            logo->image = LogotipoEmpresa();
        logotipoCarregado_ = true;
    }
    return &ppReportReciboRelatorio.Relatorio;
}

void TF_RFaturamentoEntrada::B_VisualizaClick(ui::TObject* Sender) {
    if (report::ReportLayout* r = PreparaImpressao()) Preview(Sender, *r);
}

void TF_RFaturamentoEntrada::B_ImprimeClick(ui::TObject*) {
    if (!GrupoIcmsConfigurado(true)) return;
    if (!PrintDialog1.Execute(this)) return;
    if (report::ReportLayout* r = PreparaImpressao()) report::printReport(report::prepareReport(*r), PrintDialog1.Printer());
}
