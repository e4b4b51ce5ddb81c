#include "src/freight/U_IntegracaoMonitoramento.h"

#include <QDateTime>
#include <QXmlStreamWriter>

#include <algorithm>
#include <array>
#include <chrono>
#include <cmath>
#include <cstring>
#include <exception>
#include <memory>
#include <optional>
#include <unordered_map>
#include <utility>
#include <vector>

#include "platform/data/Database.h"
#include "platform/data/Query.h"
#include "platform/data/Transaction.h"
#include "platform/net/AppendBuffer.h"
#include "platform/ui/Application.h"
#include "platform/ui/StdCtrls.h"
#include "src/frame/U_ORBEX.h"
#include "src/frame/U_ORBEX_Texto.h"
#include "src/freight/WSIntegracaoRavex.h"

namespace freight {

namespace {

using net::soap::TypeDescriptor;
using net::soap::Value;

// The company's parameter row, as the gate and the calls read it.
struct Parametros {
    bool ligado = false;
    QString url;
    QString usuario;
    QString senha;
    QString codigoCancelamento;
};

Parametros lerParametros(double codigoEmpresa) {
    db::Query q(db::Data_Base());
    q.SQL = {QStringLiteral("SELECT UTILIZA_MONITORAMENTO_VIAGEM, LAYOUT_INTEGRACAO, WEB_SERVICE_URL, WEB_SERVICE_USUARIO,"),
             QStringLiteral("       WEB_SERVICE_SENHA, CODIGO_CANCELAMENTO"),
             QStringLiteral("  FROM ORBEX_VEN.PARAMETROS"),
             QStringLiteral(" WHERE CODIGO_EMPRESA = :CODIGO_EMPRESA")};
    q.ParamByName(QStringLiteral("CODIGO_EMPRESA")).SetAsFloat(codigoEmpresa);
    q.Open();
    Parametros p;
    if (q.IsEmpty()) return p;
    p.ligado = q.FieldByName(QStringLiteral("UTILIZA_MONITORAMENTO_VIAGEM")).AsInteger() == 1 &&
               q.FieldByName(QStringLiteral("LAYOUT_INTEGRACAO")).AsString() == u"R";
    p.url = q.FieldByName(QStringLiteral("WEB_SERVICE_URL")).AsString().trimmed();
    p.usuario = q.FieldByName(QStringLiteral("WEB_SERVICE_USUARIO")).AsString();
    p.senha = q.FieldByName(QStringLiteral("WEB_SERVICE_SENHA")).AsString();
    p.codigoCancelamento = q.FieldByName(QStringLiteral("CODIGO_CANCELAMENTO")).AsString();
    return p;
}

// The parameter gate: false (with the message, empty when the company does not use
// the service) when nothing is to be sent.
bool portao(const Parametros& p, QString& mensagem) {
    mensagem.clear();
    if (!p.ligado) return false;
    if (p.url.isEmpty())
        mensagem = QStringLiteral("URL do webservice não está parametrizado!");
    else if (p.usuario.isEmpty())
        mensagem = QStringLiteral("O Usuário do webservice não está parametrizado!");
    else if (p.senha.isEmpty())
        mensagem = QStringLiteral("A Senha do webservice não está parametrizado!");
    return mensagem.isEmpty();
}

net::soap::Endpoint endpoint(const QString& url) {
    net::soap::Endpoint e;
    e.url = url.toStdString();
    e.caFile = qEnvironmentVariable("ORBEX_CA_FILE").toStdString();
    e.connectTimeout = TempoConfigurado("ORBEX_MONITORAMENTO_TEMPO_CONEXAO", QStringLiteral("monitoramento/tempo_conexao"),
                                        std::chrono::seconds(15));
    e.totalTimeout = TempoConfigurado("ORBEX_MONITORAMENTO_TEMPO_TOTAL", QStringLiteral("monitoramento/tempo_total"),
                                      std::chrono::seconds(60));
    return e;
}

// A failure's text with the password masked, should a service echo it.
QString textoFalha(const std::exception& e, const QString& senha) {
    QString texto = QString::fromUtf8(e.what());
    if (!senha.isEmpty()) texto.replace(senha, QStringLiteral("****"));
    return QStringLiteral("Falha no envio do XML. Erro: ") + texto;
}

// The shipping lists whose orders the trip carries: the list itself when it has no
// transshipment lists, and its transshipment lists.
const char* const kListasViagem =
    "(SELECT R0.SEQUENCIAL_ROMANEIO FROM ORBEX_VEN.ROMANEIO R0"
    "  WHERE R0.SEQUENCIAL_ROMANEIO = :SEQUENCIAL_ROMANEIO AND R0.POSSUI_ROMANEIO_TRANSBORDO = 0"
    " UNION SELECT R1.SEQUENCIAL_ROMANEIO FROM ORBEX_VEN.ROMANEIO R1"
    "  WHERE R1.SEQUENCIAL_ROMANEIO_MESTRE = :SEQUENCIAL_ROMANEIO AND R1.TRANSBORDO_CARGA = 1)";

// A decimal column as its exact text without trailing zeros ("0" for none). The text
// is taken by value: a column's text just read is trimmed and chopped in place.
QString decimal(QString t) {
    if (!t.isEmpty() && (t.front().isSpace() || t.back().isSpace())) t = std::move(t).trimmed();
    if (t.isEmpty()) return QStringLiteral("0");
    // Read through a view: the string's own utf16() would copy a text it does not own.
    const char16_t* s = QStringView(t).utf16();
    qsizetype n = t.size();
    if (std::find(s, s + n, u'.') != s + n) {
        while (n > 0 && s[n - 1] == u'0') --n;
        if (n > 0 && s[n - 1] == u'.') --n;
        if (n < t.size()) t.truncate(n);
    }
    return t;
}

// A date-time of the database as it travels: its local reading, unchanged, with the
// UTC suffix; the zero date-time when there is none.
QString dataHora(const QDateTime& d) {
    // The zero date-time is written once: a local date-time of 1899 costs a time-zone
    // look-up each time it is made, and most item lines have no lots.
    static const QString zero = net::soap::localDateTimeText(QDateTime(QDate(1899, 12, 30), QTime(0, 0)));
    return d.isValid() ? net::soap::localDateTimeText(d) : zero;
}

// A decimal text of the database (at most three decimals) in thousandths, exactly.
qint64 milesimos(const QString& texto) {
    const QString t = texto.trimmed();
    const bool negativo = t.startsWith(u'-');
    const QString semSinal = negativo ? t.mid(1) : t;
    const qsizetype ponto = semSinal.indexOf(u'.');
    const QString inteira = ponto < 0 ? semSinal : semSinal.left(ponto);
    const QString fracao = (ponto < 0 ? QString() : semSinal.mid(ponto + 1)).leftJustified(3, u'0').left(3);
    const qint64 valor = inteira.toLongLong() * 1000 + fracao.toLongLong();
    return negativo ? -valor : valor;
}

// Thousandths as a text with one decimal, rounded half away from zero ("3000.1").
QString umaCasa(qint64 valor) {
    const bool negativo = valor < 0;
    const qint64 decimos = ((negativo ? -valor : valor) + 50) / 100;
    return (negativo && decimos > 0 ? QStringLiteral("-") : QString()) + net::soap::integerText(decimos / 10) + u'.' +
           QChar(static_cast<char16_t>(u'0' + decimos % 10));
}

void texto(Value& registro, const TypeDescriptor& tipo, const char* nome, const QString& valor) {
    Value& v = Campo(registro, tipo, QString::fromLatin1(nome));
    v = Value::of(valor);
}

// The positions of a record's members, looked up by name once per trip: the thousands of
// item lines then fill their fields by position.
template <std::size_t N>
std::array<std::size_t, N> posicoes(const TypeDescriptor& tipo, const char* const (&nomes)[N]) {
    std::array<std::size_t, N> p{};
    for (std::size_t i = 0; i < N; ++i) p[i] = PosicaoCampo(tipo, QString::fromLatin1(nomes[i]));
    return p;
}

// The invoice record's members the invoices fill, and the query's columns they come
// from; both looked up once per trip.
enum CampoNota {
    nSequencia, nNumero, nSerie, nTipoOperacao, nReferencia, nEstimativaInicio, nEstimativaFim, nPeso, nPesoLiquido,
    nCubagem, nValor, nObservacoes, nCodigoVendedor, nNomeVendedor, nFoneVendedor, nEmailVendedor, nCodigoPromotor,
    nCodigoSupervisor, nCodigoGerente, nNomePromotor, nFonePromotor, nEmailPromotor, nNomeSupervisor, nFoneSupervisor,
    nEmailSupervisor, nNomeGerente, nFoneGerente, nEmailGerente, nDivisaoEmpresarial, nItens
};
constexpr const char* kCamposNota[] = {
    "Sequencia", "Numero", "Serie", "TipoOperacao", "Referencia", "EstimativaInicio", "EstimativaFim", "Peso",
    "PesoLiquido", "Cubagem", "Valor", "Observacoes", "CodigoVendedor", "NomeVendedor", "FoneVendedor", "EmailVendedor",
    "CodigoPromotor", "CodigoSupervisor", "CodigoGerente", "NomePromotor", "FonePromotor", "EmailPromotor",
    "NomeSupervisor", "FoneSupervisor", "EmailSupervisor", "NomeGerente", "FoneGerente", "EmailGerente",
    "DivisaoEmpresarial", "Itens"};

// The invoice query's columns, found once per opening.
struct ColunasNota {
    explicit ColunasNota(db::Query& q)
        : sequencialNotaSaida(q.FieldByName(QStringLiteral("SEQUENCIAL_NOTA_SAIDA"))),
          sequencialPedido(q.FieldByName(QStringLiteral("SEQUENCIAL_PEDIDO"))),
          ordemCarregamento(q.FieldByName(QStringLiteral("ORDEM_CARREGAMENTO"))),
          notaSaida(q.FieldByName(QStringLiteral("NOTA_SAIDA"))),
          serie(q.FieldByName(QStringLiteral("SERIE"))),
          razaoSocial(q.FieldByName(QStringLiteral("RAZAO_SOCIAL"))),
          pesoBruto(q.FieldByName(QStringLiteral("PESO_BRUTO"))),
          pesoLiquido(q.FieldByName(QStringLiteral("PESO_LIQUIDO"))),
          valorTotal(q.FieldByName(QStringLiteral("VALOR_TOTAL"))),
          observacoes(q.FieldByName(QStringLiteral("OBSERVACOES"))),
          codigoRepresentante(q.FieldByName(QStringLiteral("CODIGO_REPRESENTANTE"))),
          nomeRepresentante(q.FieldByName(QStringLiteral("NOME_REPRESENTANTE"))),
          foneRepresentante(q.FieldByName(QStringLiteral("FONE_REPRESENTANTE"))),
          emailRepresentante(q.FieldByName(QStringLiteral("EMAIL_REPRESENTANTE"))),
          dataEntrega(q.FieldByName(QStringLiteral("DATA_ENTREGA"))) {}
    const db::Field& sequencialNotaSaida;
    const db::Field& sequencialPedido;
    const db::Field& ordemCarregamento;
    const db::Field& notaSaida;
    const db::Field& serie;
    const db::Field& razaoSocial;
    const db::Field& pesoBruto;
    const db::Field& pesoLiquido;
    const db::Field& valorTotal;
    const db::Field& observacoes;
    const db::Field& codigoRepresentante;
    const db::Field& nomeRepresentante;
    const db::Field& foneRepresentante;
    const db::Field& emailRepresentante;
    const db::Field& dataEntrega;
};

void dadosNota(Value& nota, const std::array<std::size_t, std::size(kCamposNota)>& p, const ColunasNota& c,
               const QString& estimativa) {
    auto& f = nota.fields;
    const auto texto = [&f, &p](CampoNota campo, QString valor) { f[p[campo]] = Value::of(std::move(valor)); };
    texto(nSequencia, net::soap::integerText(c.ordemCarregamento.AsInteger()));
    const QString numero = c.notaSaida.AsString();
    texto(nNumero, numero);
    bool inteira = false;
    const QString serieTexto = c.serie.AsString();
    const int serie = serieTexto.trimmed().toInt(&inteira);
    if (!inteira)
        throw std::runtime_error(
            ("A série \"" + serieTexto + "\" da nota " + numero + " não é um número inteiro.").toStdString());
    texto(nSerie, net::soap::integerText(serie));
    texto(nTipoOperacao, QStringLiteral("E"));
    texto(nReferencia, c.razaoSocial.AsString());
    texto(nEstimativaInicio, estimativa);
    texto(nEstimativaFim, estimativa);
    texto(nPeso, decimal(c.pesoBruto.AsString()));
    texto(nPesoLiquido, decimal(c.pesoLiquido.AsString()));
    texto(nCubagem, QStringLiteral("0"));
    texto(nValor, decimal(c.valorTotal.AsString()));
    texto(nObservacoes, c.observacoes.AsString());
    texto(nCodigoVendedor, c.codigoRepresentante.AsString());
    texto(nNomeVendedor, c.nomeRepresentante.AsString());
    texto(nFoneVendedor, c.foneRepresentante.AsString());
    texto(nEmailVendedor, c.emailRepresentante.AsString());
    for (const CampoNota branco : {nCodigoPromotor, nCodigoSupervisor, nCodigoGerente, nNomePromotor, nFonePromotor,
                                   nEmailPromotor, nNomeSupervisor, nFoneSupervisor, nEmailSupervisor, nNomeGerente,
                                   nFoneGerente, nEmailGerente})
        texto(branco, QStringLiteral(" "));
    texto(nDivisaoEmpresarial, QStringLiteral("1"));
}

// The statement of an invoice's item lines, set once per trip on the query that runs it
// for every invoice.
db::Query& sqlItens(db::Query& q) {
    q.SQL = {
        QStringLiteral("SELECT PR.CODIGO_PRODUTO, PR.DESCRICAO_PRODUTO, UM.DESCRICAO UNIDADE,"),
        QStringLiteral("       CAST(COALESCE(IP.QUANTIDADE, 0) AS VARCHAR) QUANTIDADE,"),
        QStringLiteral("       CAST(COALESCE(IP.VALOR_UNITARIO, 0) AS VARCHAR) VALOR_UNITARIO,"),
        QStringLiteral("       CAST(COALESCE(IP.PESO, 0) AS VARCHAR) PESO,"),
        // The gross weight from the lots of the order's lines of the product: their tare
        // plus their net weight; without lot weights, the weight the lines were shipped
        // with. One decimal, summed and rounded in decimal.
        QStringLiteral("       TO_CHAR(ROUND(CASE WHEN COALESCE(L.PESO_LOTES, 0) = 0 THEN COALESCE(L.PESO_EMBARCADO, 0)"),
        QStringLiteral("                          ELSE L.TARA_LOTES + L.PESO_LOTES END, 1), 'FM999999999990.0') PESO_TOTAL_BRUTO,"),
        QStringLiteral("       L.FABRICADO_EM, L.VALIDO_ATE"),
        QStringLiteral("  FROM ORBEX_VEN.ITEM_SAIDA_PRODUTO IP"),
        QStringLiteral("  JOIN ORBEX_VEN.PRODUTO PR ON PR.SEQUENCIAL_PRODUTO = IP.SEQUENCIAL_PRODUTO"),
        QStringLiteral("  LEFT JOIN ORBEX_MAT.UNIDADE_MEDIDA UM"),
        QStringLiteral("    ON UM.CODIGO_UNIDADE_MEDIDA = COALESCE(IP.CODIGO_UNIDADE_MEDIDA, PR.CODIGO_UNIDADE_MEDIDA)"),
        // Summed over the lines joined with their lots: a line of several lots counts once
        // per lot. Empty factors count 0; a 'CCO' product carries no packaging.
        QStringLiteral("  LEFT JOIN (SELECT I.SEQUENCIAL_PRODUTO, SUM(COALESCE(IL.PESO, 0)) PESO_LOTES,"),
        QStringLiteral("                    SUM(CASE WHEN I.MODO_EMBARQUE = 'B' THEN COALESCE(I.QUANTIDADE_PESO_BRUTO, 0)"),
        QStringLiteral("                             ELSE COALESCE(I.QUANTIDADE_PESO, 0)"),
        QStringLiteral("                                  + CASE WHEN P2.TIPO_CLASSIFICACAO = 'CCO' THEN 0"),
        QStringLiteral("                                         ELSE (COALESCE(P2.EMBALAGEM_INDIVIDUAL, 0) * COALESCE(P2.QUANTIDADE_EMBALAGEM, 0)"),
        QStringLiteral("                                               + COALESCE(E.PESO, 0) + COALESCE(P2.TARA_PRODUCAO, 0))"),
        QStringLiteral("                                              * COALESCE(I.QUANTIDADE_FATURAR, 0) END END) PESO_EMBARCADO,"),
        QStringLiteral("                    COALESCE(SUM(LE.TARA_TOTAL),"),
        QStringLiteral("                             SUM(COALESCE(IL.QUANTIDADE, 0) * COALESCE(P2.EMBALAGEM_INDIVIDUAL, 0)"),
        QStringLiteral("                                 + COALESCE(E.PESO, 0) + COALESCE(P2.PESO_EMBALAGEM_COLETIVA, 0))) TARA_LOTES,"),
        QStringLiteral("                    MIN(IL.DATA_PRODUCAO) FABRICADO_EM, MIN(LE.DATA_VALIDADE) VALIDO_ATE"),
        QStringLiteral("               FROM ORBEX_VEN.ITEM_PEDIDO I"),
        QStringLiteral("               JOIN ORBEX_VEN.PRODUTO P2 ON P2.SEQUENCIAL_PRODUTO = I.SEQUENCIAL_PRODUTO"),
        QStringLiteral("               LEFT JOIN ORBEX_VEN.EMBALAGEM E ON E.CODIGO_EMBALAGEM = P2.CODIGO_EMBALAGEM"),
        QStringLiteral("               LEFT JOIN ORBEX_VEN.ITEM_PEDIDO_LOTE IL ON IL.SEQUENCIAL_ITEM_PEDIDO = I.SEQUENCIAL_ITEM_PEDIDO"),
        QStringLiteral("               LEFT JOIN ORBEX_PCP.LOTE_ENTRADA LE ON LE.ID_LOTE_ENTRADA = IL.ID_LOTE"),
        QStringLiteral("              WHERE I.SEQUENCIAL_PEDIDO = :SEQUENCIAL_PEDIDO"),
        QStringLiteral("              GROUP BY I.SEQUENCIAL_PRODUTO) L ON L.SEQUENCIAL_PRODUTO = IP.SEQUENCIAL_PRODUTO"),
        QStringLiteral(" WHERE IP.SEQUENCIAL_NOTA_SAIDA = :SEQUENCIAL_NOTA_SAIDA"),
        QStringLiteral(" ORDER BY IP.ID_ITEM_SAIDA_PRODUTO"),
    };
    return q;
}

// A product's code as AsString gives it. The code is a number of no decimals, which
// AsString reads into a variant and formats as a number; a whole number below 10^15 is
// its digits in that format, so it is written from the typed read here, and anything
// else (a null among them, which the typed read gives as 0) goes through AsString.
QString codigoProduto(const db::Field& f) {
    const double d = f.AsFloat();
    if (d != 0 && d == std::trunc(d) && std::fabs(d) < 1e15) return net::soap::integerText(static_cast<qint64>(d));
    return f.AsString();
}

// The item record's members, in the order the lines fill them.
enum CampoItem {
    iSequencia, iCodigo, iDescricao, iUnidade, iQuantidade, iValorUnitario, iPesoUnitario, iPesoTotalLiquido,
    iPesoTotalBruto, iPesoLiquidoUnitario, iCubagemUnitaria, iLote, iFabricadoEm, iValidoAte, iDiasValidade
};
constexpr const char* kCamposItem[] = {"Sequencia", "Codigo", "Descricao", "Unidade", "Quantidade", "ValorUnitario",
                                       "PesoUnitario", "PesoTotalLiquido", "PesoTotalBruto", "PesoLiquidoUnitario",
                                       "CubagemUnitaria", "Lote", "FabricadoEm", "ValidoAte", "DiasValidade"};

// What the item lines of one trip share: the new item value, the members' positions
// and the query of the lines (its statement set once).
struct LinhasItens {
    explicit LinhasItens(const TypeDescriptor& t) : tipo(t), novo(net::soap::newValue(t)) {
        const auto pos = posicoes(t, kCamposItem);
        // Each member's line value, or none (-1) for a member the lines leave as a new
        // item holds it.
        origem.assign(t.members.size(), -1);
        for (std::size_t i = 0; i < pos.size(); ++i) origem[pos[i]] = static_cast<int>(i);
    }
    // The text of an item's number within its invoice: every invoice numbers its lines
    // from 1, so each number's text is made once per trip and shared by its lines.
    const QString& sequencia(int n) {
        while (static_cast<int>(sequencias.size()) < n) sequencias.push_back(QString::number(sequencias.size() + 1));
        return sequencias[static_cast<std::size_t>(n - 1)];
    }
    const TypeDescriptor& tipo;
    const Value novo;
    std::vector<int> origem;
    std::vector<QString> sequencias;
    db::Query q{db::Data_Base()};
    // The statement is set once, so its parameters stand for the whole trip.
    db::Param& notaSaida = sqlItens(q).ParamByName(QStringLiteral("SEQUENCIAL_NOTA_SAIDA"));
    db::Param& pedido = q.ParamByName(QStringLiteral("SEQUENCIAL_PEDIDO"));
};

Value itensNota(LinhasItens& l, double sequencialNotaSaida, double sequencialPedido) {
    db::Query& q = l.q;
    q.Close();
    l.notaSaida.SetAsFloat(sequencialNotaSaida);
    l.pedido.SetAsFloat(sequencialPedido);
    q.Open();
    const db::Field& codigo = q.FieldByName(QStringLiteral("CODIGO_PRODUTO"));
    const db::Field& descricao = q.FieldByName(QStringLiteral("DESCRICAO_PRODUTO"));
    const db::Field& unidade = q.FieldByName(QStringLiteral("UNIDADE"));
    const db::Field& quantidade = q.FieldByName(QStringLiteral("QUANTIDADE"));
    const db::Field& valorUnitario = q.FieldByName(QStringLiteral("VALOR_UNITARIO"));
    const db::Field& pesoLinha = q.FieldByName(QStringLiteral("PESO"));
    const db::Field& pesoTotalBruto = q.FieldByName(QStringLiteral("PESO_TOTAL_BRUTO"));
    const db::Field& fabricadoEm = q.FieldByName(QStringLiteral("FABRICADO_EM"));
    const db::Field& validoAteLinha = q.FieldByName(QStringLiteral("VALIDO_ATE"));
    Value itens;
    itens.items.reserve(static_cast<std::size_t>(std::max(0, q.RecordCount())));
    std::array<QString, std::size(kCamposItem)> linha;
    int sequencia = 0;
    for (; !q.Eof(); q.Next()) {
        linha[iSequencia] = l.sequencia(++sequencia);
        linha[iCodigo] = codigoProduto(codigo);
        linha[iDescricao] = descricao.AsString();
        linha[iUnidade] = unidade.AsString();
        linha[iQuantidade] = decimal(quantidade.AsString());
        linha[iValorUnitario] = decimal(valorUnitario.AsString());
        linha[iPesoUnitario] = decimal(pesoLinha.AsString());
        linha[iPesoTotalLiquido] = linha[iPesoUnitario];
        linha[iPesoTotalBruto] = pesoTotalBruto.AsString();
        linha[iPesoLiquidoUnitario] = QStringLiteral("0");
        linha[iCubagemUnitaria] = QStringLiteral("0");
        linha[iLote] = QStringLiteral(" ");
        linha[iFabricadoEm] = dataHora(fabricadoEm.AsDateTime());
        // Whole days left of the earliest validity, truncated toward zero.
        const QDateTime validoAte = validoAteLinha.AsDateTime();
        linha[iValidoAte] = dataHora(validoAte);
        linha[iDiasValidade] = validoAte.isValid() ? net::soap::integerText(QDateTime::currentDateTime().secsTo(validoAte) / 86400)
                                                   : QStringLiteral("0");
        // The item's fields in member order, each a text of the line (as Value::of
        // makes it) or the new item's.
        auto& f = itens.items.emplace_back().fields;
        f.reserve(l.origem.size());
        for (std::size_t i = 0; i < l.origem.size(); ++i) {
            if (l.origem[i] < 0)
                f.push_back(l.novo.fields[i]);
            else
                f.emplace_back().text = std::move(linha[static_cast<std::size_t>(l.origem[i])]);
        }
    }
    return itens;
}

// The copy's record elements are written straight into the document's text, as the
// XML writer would write them (net::soap::appendXmlText escapes their texts).
// A decimal's shortest text ("25001.0" is 25001; "0" for none), as decimal() gives it.
QStringView decimalCurto(QStringView t) {
    if (!t.isEmpty() && (t.front().isSpace() || t.back().isSpace())) t = t.trimmed();
    if (t.isEmpty()) return u"0";
    const char16_t* s = t.utf16();
    qsizetype n = t.size();
    if (std::find(s, s + n, u'.') != s + n) {
        while (n > 0 && s[n - 1] == u'0') --n;
        if (n > 0 && s[n - 1] == u'.') --n;
    }
    return t.first(n);
}

// A tag of the copy, kept inline when it fits in one fixed block.
using TagCopia = net::AppendTag<QString>;

// The copy's text, appended through a pointer (net::AppendBuffer).
class TextoCopia : public net::AppendBuffer<QString> {
public:
    using AppendBuffer::AppendBuffer;

    // A text as an element's character data: plain characters go as they are, any
    // other text as appendXmlText escapes it.
    void caracteres(QStringView t) {
        const qsizetype n = t.size();
        if (n == 0) return;
        QChar* p = room(n);
        const char16_t* s = t.utf16();
        for (qsizetype i = 0; i < n; ++i) {
            const char16_t c = s[i];
            if (c < 0x20 || c >= 0xFFFE || c == u'<' || c == u'>' || c == u'&' || c == u'"') {
                QString escapado;
                net::soap::appendXmlText(escapado, t);
                put(escapado);
                return;
            }
            p[i] = QChar(c);
        }
        commit(n);
    }
};

// How the copy writes a member: its tags made once per copy, its type told apart once.
struct TagsCopia {
    TagCopia abre;   // "<Nome>"
    TagCopia fecha;  // "</Nome>"
    TagCopia vazio;  // "<Nome/>"
    explicit TagsCopia(const QString& nome)
        : abre(u'<' + nome + u'>'), fecha(QStringLiteral("</") + nome + u'>'), vazio(u'<' + nome + QStringLiteral("/>")) {}
};

struct RegistroCopia;

struct CampoCopia {
    enum class Tipo { Texto, Logico, DataHora, Decimal, Lista };
    TagsCopia tags;
    Tipo tipo = Tipo::Texto;
    const RegistroCopia* item = nullptr;  // a list's items
};

struct RegistroCopia {
    std::optional<TagsCopia> tags;  // under its type's name, as a list's item
    std::vector<CampoCopia> campos;
};

// The records of one copy, each made the first time it is met (a record that holds a
// list of itself points to its own).
class RegistrosCopia {
public:
    const RegistroCopia& de(const TypeDescriptor& tipo) {
        auto& r = registros_[&tipo];
        if (r) return *r;
        r = std::make_unique<RegistroCopia>();
        RegistroCopia& registro = *r;
        registro.tags.emplace(tipo.name);
        registro.campos.reserve(tipo.members.size());
        for (const net::soap::MemberDescriptor& m : tipo.members) {
            CampoCopia c{TagsCopia(m.name)};
            if (m.type != nullptr && m.type->kind == TypeDescriptor::Kind::Array) {
                c.tipo = CampoCopia::Tipo::Lista;
                c.item = &de(*m.type->itemType);
            } else if (m.xsdType == u"boolean") {
                c.tipo = CampoCopia::Tipo::Logico;
            } else if (m.xsdType == u"dateTime") {
                c.tipo = CampoCopia::Tipo::DataHora;
            } else if (m.xsdType == u"decimal") {
                c.tipo = CampoCopia::Tipo::Decimal;
            }
            registro.campos.push_back(std::move(c));
        }
        return registro;
    }

private:
    std::unordered_map<const TypeDescriptor*, std::unique_ptr<RegistroCopia>> registros_;
};

void escreveObjeto(TextoCopia& out, const Value& v, const RegistroCopia& r, const TagsCopia& tags);

void escreveCampo(TextoCopia& out, const Value& v, const CampoCopia& c) {
    if (c.tipo == CampoCopia::Tipo::Lista) {
        if (v.items.empty()) {
            out.put(c.tags.vazio);
            return;
        }
        out.put(c.tags.abre);
        for (const Value& item : v.items) escreveObjeto(out, item, *c.item, *c.item->tags);
        out.put(c.tags.fecha);
        return;
    }
    QStringView t = v.specified && !v.nil ? QStringView(v.text) : QStringView();
    char16_t data[19];
    if (!t.isEmpty() && c.tipo == CampoCopia::Tipo::Logico) t = t == u"true" ? QStringView(u"True") : QStringView(u"False");
    // The copy keeps the date-time as the database read it: the "Z" of the wire labels
    // the local reading, so there is no zone to convert from ("2026-12-19T08:00:00.000Z"
    // is kept as "2026-12-19 08:00:00").
    if (!t.isEmpty() && c.tipo == CampoCopia::Tipo::DataHora) {
        const QStringView dia = t.left(10), hora = t.mid(11, 8);
        std::copy(dia.utf16(), dia.utf16() + dia.size(), data);
        data[dia.size()] = u' ';
        std::copy(hora.utf16(), hora.utf16() + hora.size(), data + dia.size() + 1);
        t = QStringView(data, dia.size() + 1 + hora.size());
    }
    // A decimal's shortest text: "25001.0" on the wire is 25001 in the copy.
    if (!t.isEmpty() && c.tipo == CampoCopia::Tipo::Decimal) t = decimalCurto(t);
    // Every empty element of the copy is written in the one form <Name/>.
    if (t.isEmpty()) {
        out.put(c.tags.vazio);
        return;
    }
    out.put(c.tags.abre);
    out.caracteres(t);
    out.put(c.tags.fecha);
}

void escreveObjeto(TextoCopia& out, const Value& v, const RegistroCopia& r, const TagsCopia& tags) {
    if (r.campos.empty()) {
        out.put(tags.vazio);
        return;
    }
    out.put(tags.abre);
    // Each field is read in place: a conditional of a field and a temporary would copy
    // the field, and with it every delivery, invoice and item below it.
    static const Value nenhum = Value::unspecified();
    for (std::size_t i = 0; i < r.campos.size(); ++i) escreveCampo(out, i < v.fields.size() ? v.fields[i] : nenhum, r.campos[i]);
    out.put(tags.fecha);
}

void escreveObjeto(QString& out, const Value& v, const TypeDescriptor& tipo, const QString& nome) {
    RegistrosCopia registros;
    TextoCopia texto(out);
    escreveObjeto(texto, v, registros.de(tipo), TagsCopia(nome));
}

// Takes the shipping list's row for the operation, in the caller's transaction, while the
// list still stands in one of `situacoes`: the row stays locked until the outcome is
// written and committed, so a second workstation sending the same list meanwhile waits
// and then finds it moved on, instead of registering or cancelling the trip twice.
// False, with `recusa` as the message, when the list no longer stands so.
bool reservaRomaneio(double romaneio, const QString& situacoes, const QString& recusa, QString& mensagem) {
    db::Query q(db::Data_Base());
    q.SQL = {QStringLiteral("SELECT 1 FROM ORBEX_VEN.ROMANEIO"),
             QStringLiteral(" WHERE SEQUENCIAL_ROMANEIO = :SEQUENCIAL_ROMANEIO"),
             QStringLiteral("   AND POSITION(COALESCE(STATUS_MONITORAMENTO, 'P') IN :SITUACOES) > 0"),
             QStringLiteral("   FOR UPDATE")};
    q.ParamByName(QStringLiteral("SEQUENCIAL_ROMANEIO")).SetAsFloat(romaneio);
    q.ParamByName(QStringLiteral("SITUACOES")).SetAsString(situacoes);
    q.Open();
    if (!q.IsEmpty()) return true;
    mensagem = QStringLiteral("Atenção! O romaneio ") + QString::number(static_cast<qint64>(romaneio)) + recusa;
    return false;
}

// One update of the list: the two copies and the outcome of a registration.
void atualizaRomaneioEnvio(const QString& envio, const QString& retorno, int protocolo, double romaneio) {
    db::Query q(db::Data_Base());
    if (protocolo > 0)
        q.SQL = {QStringLiteral("UPDATE ORBEX_VEN.ROMANEIO"),
                 QStringLiteral("   SET XML_ENVIO_MONITORAMENTO = :ENVIO, XML_RETORNO_MONITORAMENTO = :RETORNO,"),
                 QStringLiteral("       STATUS_MONITORAMENTO = 'A', DATA_ENVIO_MONITORAMENTO = :DATA,"),
                 QStringLiteral("       USUARIO_ENVIO_MONITORAMENTO = :USUARIO, PROTOCOLO_ENVIO_MONI = :PROTOCOLO"),
                 QStringLiteral(" WHERE SEQUENCIAL_ROMANEIO = :SEQUENCIAL_ROMANEIO")};
    else
        q.SQL = {QStringLiteral("UPDATE ORBEX_VEN.ROMANEIO"),
                 QStringLiteral("   SET XML_ENVIO_MONITORAMENTO = :ENVIO, XML_RETORNO_MONITORAMENTO = :RETORNO,"),
                 QStringLiteral("       STATUS_MONITORAMENTO = 'P', DATA_ENVIO_MONITORAMENTO = NULL,"),
                 QStringLiteral("       USUARIO_ENVIO_MONITORAMENTO = NULL, PROTOCOLO_ENVIO_MONI = NULL"),
                 QStringLiteral(" WHERE SEQUENCIAL_ROMANEIO = :SEQUENCIAL_ROMANEIO")};
    q.ParamByName(QStringLiteral("ENVIO")).SetAsString(envio);
    q.ParamByName(QStringLiteral("RETORNO")).SetAsString(retorno);
    if (protocolo > 0) {
        q.ParamByName(QStringLiteral("DATA")).SetAsDateTime(DataHoraServidor());
        q.ParamByName(QStringLiteral("USUARIO")).SetAsString(UsuarioBanco());
        q.ParamByName(QStringLiteral("PROTOCOLO")).SetAsInteger(protocolo);
    }
    q.ParamByName(QStringLiteral("SEQUENCIAL_ROMANEIO")).SetAsFloat(romaneio);
    q.ExecSQL();
}

void atualizaRomaneioCancelamento(int resultado, double romaneio) {
    if (resultado <= 0) return;
    db::Query q(db::Data_Base());
    q.SQL = {QStringLiteral("UPDATE ORBEX_VEN.ROMANEIO"),
             QStringLiteral("   SET STATUS_MONITORAMENTO = 'C', DATA_CANCELAMENTO_MONI = :DATA,"),
             QStringLiteral("       USUARIO_CANCELAMENTO_MONI = :USUARIO"),
             QStringLiteral(" WHERE SEQUENCIAL_ROMANEIO = :SEQUENCIAL_ROMANEIO")};
    q.ParamByName(QStringLiteral("DATA")).SetAsDateTime(DataHoraServidor());
    q.ParamByName(QStringLiteral("USUARIO")).SetAsString(UsuarioBanco());
    q.ParamByName(QStringLiteral("SEQUENCIAL_ROMANEIO")).SetAsFloat(romaneio);
    q.ExecSQL();
}

// The reply's Retorno: its id and the message "id - text".
int lerRetorno(const ServicoRavex& s, const Value& retorno, QString& mensagem) {
    const QString id = Campo(retorno, s.retorno, QStringLiteral("Id")).text;
    mensagem = id + QStringLiteral(" - ") + Campo(retorno, s.retorno, QStringLiteral("Mensagem")).text;
    return id.toInt();
}

}  // namespace

Value MontaViagem(const QString& namespaceUri, double sequencialRomaneio) {
    const ServicoRavex& s = ServicoMonitoramento(namespaceUri);
    const TypeDescriptor& tv = s.viagem;
    Value viagem = net::soap::newValue(tv);
    const QString romaneio = QString::number(sequencialRomaneio, 'f', 0);

    // 1. The header.
    db::Query cabecalho(db::Data_Base());
    cabecalho.SQL = {
        QStringLiteral("SELECT R.SEQUENCIAL_TRANSPORTADORA, E.CGC, CI.CODIGO_MUNICIPIO_IBGE, RV.ID_REGIAO_VENDA,"),
        QStringLiteral("       RV.DESCRICAO REGIAO, PA.TEMPERATURA_MINIMA, PA.TEMPERATURA_MAXIMA, PA.TIPO_MONITORAMENTO,"),
        QStringLiteral("       F.NOME MOTORISTA, EN.FONE, R.PLACA_VEICULO, CAST(COALESCE(PS.PESO_BRUTO, 0) AS VARCHAR) PESO"),
        QStringLiteral("  FROM ORBEX_VEN.ROMANEIO R"),
        QStringLiteral("  JOIN ORBEX_FIS.EMPRESA E ON E.CODIGO_EMPRESA = R.CODIGO_EMPRESA"),
        QStringLiteral("  LEFT JOIN ORBEX_FIN.CEP C ON C.CEP = E.CEP"),
        QStringLiteral("  LEFT JOIN ORBEX_FIN.CIDADE CI ON CI.ID_CIDADE = C.CODIGO_CIDADE"),
        QStringLiteral("  LEFT JOIN ORBEX_FIN.REGIAO_VENDA RV ON RV.ID_REGIAO_VENDA = E.ID_REGIAO_VENDA"),
        QStringLiteral("  LEFT JOIN ORBEX_VEN.PARAMETROS PA ON PA.CODIGO_EMPRESA = R.CODIGO_EMPRESA"),
        QStringLiteral("  LEFT JOIN ORBEX_RH.FUNCIONARIO F ON F.CODIGO_FUNCIONARIO = R.CODIGO_MOTORISTA"),
        QStringLiteral("  LEFT JOIN ORBEX_VEN.ENTIDADE EN ON EN.ID_ENTIDADE = F.ID_ENTIDADE"),
        QStringLiteral("  LEFT JOIN ORBEX_PEC.PESAGEM PS ON PS.ID_PESAGEM = R.ID_PESAGEM"),
        QStringLiteral(" WHERE R.SEQUENCIAL_ROMANEIO = :SEQUENCIAL_ROMANEIO"),
    };
    cabecalho.ParamByName(QStringLiteral("SEQUENCIAL_ROMANEIO")).SetAsFloat(sequencialRomaneio);
    cabecalho.Open();
    if (cabecalho.IsEmpty()) return viagem;
    texto(viagem, tv, "Identificador", romaneio);
    for (const char* zero : {"IdCliente", "IdDavevadiva", "IdUnidade", "IdCooperativa", "Cubagem", "ViagemPrioritaria"})
        texto(viagem, tv, zero, QStringLiteral("0"));
    texto(viagem, tv, "IdTransportadora",
          QString::number(cabecalho.FieldByName(QStringLiteral("SEQUENCIAL_TRANSPORTADORA")).AsInteger()));
    texto(viagem, tv, "CNPJUnidade", cabecalho.FieldByName(QStringLiteral("CGC")).AsString());
    texto(viagem, tv, "CodigoOrigem", cabecalho.FieldByName(QStringLiteral("CODIGO_MUNICIPIO_IBGE")).AsString());
    for (const char* branco : {"Origem", "Produto", "Observacoes"}) texto(viagem, tv, branco, QStringLiteral(" "));
    texto(viagem, tv, "CodigoDestino", cabecalho.FieldByName(QStringLiteral("ID_REGIAO_VENDA")).AsString());
    texto(viagem, tv, "Destino", cabecalho.FieldByName(QStringLiteral("REGIAO")).AsString());
    texto(viagem, tv, "TemperaturaMinima",
          QString::number(cabecalho.FieldByName(QStringLiteral("TEMPERATURA_MINIMA")).AsInteger()));
    texto(viagem, tv, "TemperaturaMaxima",
          QString::number(cabecalho.FieldByName(QStringLiteral("TEMPERATURA_MAXIMA")).AsInteger()));
    texto(viagem, tv, "Motorista", cabecalho.FieldByName(QStringLiteral("MOTORISTA")).AsString());
    texto(viagem, tv, "FoneMotorista", cabecalho.FieldByName(QStringLiteral("FONE")).AsString());
    texto(viagem, tv, "Placa", cabecalho.FieldByName(QStringLiteral("PLACA_VEICULO")).AsString());
    texto(viagem, tv, "Tipo", cabecalho.FieldByName(QStringLiteral("TIPO_MONITORAMENTO")).AsString());
    texto(viagem, tv, "Peso", decimal(cabecalho.FieldByName(QStringLiteral("PESO")).AsString()));

    // The latest delivery (or exit) date over the whole trip.
    db::Query estimativa(db::Data_Base());
    estimativa.SQL = {
        QStringLiteral("SELECT MAX(COALESCE(P.DATA_ENTREGA, NS.DATA_SAIDA)) ESTIMATIVA"),
        QStringLiteral("  FROM ORBEX_VEN.PEDIDO P"),
        QStringLiteral("  JOIN ORBEX_MAT.NOTA_SAIDA NS ON NS.SEQUENCIAL_PEDIDO = P.SEQUENCIAL_PEDIDO AND NS.SITUACAO = 'I'"),
        QStringLiteral(" WHERE P.SEQUENCIAL_ROMANEIO IN ") + QString::fromLatin1(kListasViagem),
    };
    estimativa.ParamByName(QStringLiteral("SEQUENCIAL_ROMANEIO")).SetAsFloat(sequencialRomaneio);
    estimativa.Open();
    const QDateTime dataEntrega = estimativa.FieldByName(QStringLiteral("ESTIMATIVA")).AsDateTime();

    // 2. The deliveries: one per delivery place, or per client for orders without one.
    db::Query entregas(db::Data_Base());
    entregas.SQL = {
        QStringLiteral("SELECT P.SEQUENCIAL_LOCAL_ENTREGA, MAX(P.CODIGO_CLIENTE) CODIGO_CLIENTE,"),
        QStringLiteral("       MAX(P.ORDEM_CARREGAMENTO) ORDEM_CARREGAMENTO,"),
        QStringLiteral("       MAX(CASE WHEN P.SEQUENCIAL_LOCAL_ENTREGA IS NULL THEN CL.CGC ELSE LE.CODIGO_LOCAL END) CODIGO,"),
        QStringLiteral("       MAX(CL.RAZAO_SOCIAL) RAZAO_SOCIAL,"),
        QStringLiteral("       CAST(MAX(COALESCE(CASE WHEN P.SEQUENCIAL_LOCAL_ENTREGA IS NULL THEN CL.LATITUDE ELSE LE.LATITUDE END,"),
        QStringLiteral("                0)) AS VARCHAR) LATITUDE,"),
        QStringLiteral("       CAST(MAX(COALESCE(CASE WHEN P.SEQUENCIAL_LOCAL_ENTREGA IS NULL THEN CL.LONGITUDE ELSE LE.LONGITUDE END,"),
        QStringLiteral("                0)) AS VARCHAR) LONGITUDE,"),
        QStringLiteral("       MAX(CASE WHEN P.SEQUENCIAL_LOCAL_ENTREGA IS NULL"),
        QStringLiteral("                THEN COALESCE(CL.ENDERECO, '') || ' ' || COALESCE(CL.NUMERO, '')"),
        QStringLiteral("                ELSE COALESCE(LE.ENDERECO, '') || ' ' || COALESCE(LE.NUMERO, '') END) ENDERECO,"),
        QStringLiteral("       MAX(CASE WHEN P.SEQUENCIAL_LOCAL_ENTREGA IS NULL THEN CL.BAIRRO ELSE LE.BAIRRO END) BAIRRO,"),
        QStringLiteral("       MAX(CASE WHEN P.SEQUENCIAL_LOCAL_ENTREGA IS NULL THEN CL.CIDADE ELSE LE.CIDADE END) CIDADE"),
        QStringLiteral("  FROM ORBEX_VEN.PEDIDO P"),
        QStringLiteral("  JOIN ORBEX_MAT.NOTA_SAIDA NS ON NS.SEQUENCIAL_PEDIDO = P.SEQUENCIAL_PEDIDO AND NS.SITUACAO = 'I'"),
        QStringLiteral("  JOIN ORBEX_FIN.CLIENTE CL ON CL.CODIGO_CLIENTE = P.CODIGO_CLIENTE"),
        QStringLiteral("  LEFT JOIN ORBEX_FIN.LOCAL_ENTREGA LE ON LE.SEQUENCIAL_LOCAL_ENTREGA = P.SEQUENCIAL_LOCAL_ENTREGA"),
        QStringLiteral(" WHERE P.SEQUENCIAL_ROMANEIO IN ") + QString::fromLatin1(kListasViagem),
        QStringLiteral(" GROUP BY P.SEQUENCIAL_LOCAL_ENTREGA, CASE WHEN P.SEQUENCIAL_LOCAL_ENTREGA IS NULL THEN P.CODIGO_CLIENTE END"),
        QStringLiteral(" ORDER BY MAX(P.ORDEM_CARREGAMENTO), MAX(P.CODIGO_CLIENTE), P.SEQUENCIAL_LOCAL_ENTREGA NULLS FIRST"),
    };
    entregas.ParamByName(QStringLiteral("SEQUENCIAL_ROMANEIO")).SetAsFloat(sequencialRomaneio);
    entregas.Open();

    // 3. The invoices of a delivery.
    db::Query notas(db::Data_Base());
    notas.SQL = {
        QStringLiteral("SELECT NS.SEQUENCIAL_NOTA_SAIDA, NS.SEQUENCIAL_PEDIDO, P.ORDEM_CARREGAMENTO, NS.NOTA_SAIDA, NS.SERIE,"),
        QStringLiteral("       CL.RAZAO_SOCIAL, CAST(COALESCE(NS.PESO_BRUTO, 0) AS VARCHAR) PESO_BRUTO,"),
        QStringLiteral("       CAST(COALESCE(NS.PESO_LIQUIDO, 0) AS VARCHAR) PESO_LIQUIDO,"),
        QStringLiteral("       CAST(COALESCE(NS.VALOR_TOTAL, 0) AS VARCHAR) VALOR_TOTAL,"),
        // An empty remark joins as an empty text, never emptying the other one.
        QStringLiteral("       COALESCE(NS.OBSERVACOES_CORPO, '') || ' ' || COALESCE(NS.OBSERVACOES_ADICIONAIS, '') OBSERVACOES,"),
        QStringLiteral("       REP.CODIGO_REPRESENTANTE, REP.NOME NOME_REPRESENTANTE, ER.FONE FONE_REPRESENTANTE,"),
        QStringLiteral("       ER.E_MAIL EMAIL_REPRESENTANTE, COALESCE(P.DATA_ENTREGA, NS.DATA_SAIDA) DATA_ENTREGA"),
        QStringLiteral("  FROM ORBEX_MAT.NOTA_SAIDA NS"),
        QStringLiteral("  JOIN ORBEX_VEN.PEDIDO P ON P.SEQUENCIAL_PEDIDO = NS.SEQUENCIAL_PEDIDO"),
        QStringLiteral("  JOIN ORBEX_FIN.CLIENTE CL ON CL.CODIGO_CLIENTE = P.CODIGO_CLIENTE"),
        QStringLiteral("  LEFT JOIN ORBEX_FIN.REPRESENTANTE REP ON REP.CODIGO_REPRESENTANTE = P.CODIGO_REPRESENTANTE"),
        QStringLiteral("  LEFT JOIN ORBEX_VEN.ENTIDADE ER ON ER.ID_ENTIDADE = REP.ID_ENTIDADE"),
        QStringLiteral(" WHERE NS.SITUACAO = 'I'"),
        QStringLiteral("   AND NS.SEQUENCIAL_ROMANEIO IN ") + QString::fromLatin1(kListasViagem),
        QStringLiteral("   AND (P.SEQUENCIAL_LOCAL_ENTREGA = :LOCAL"),
        QStringLiteral("        OR (P.CODIGO_CLIENTE = :CLIENTE AND P.SEQUENCIAL_LOCAL_ENTREGA IS NULL))"),
        QStringLiteral(" ORDER BY P.ORDEM_CARREGAMENTO, NS.NOTA_SAIDA, NS.SEQUENCIAL_NOTA_SAIDA"),
    };

    db::Param& notasRomaneio = notas.ParamByName(QStringLiteral("SEQUENCIAL_ROMANEIO"));
    db::Param& notasLocal = notas.ParamByName(QStringLiteral("LOCAL"));
    db::Param& notasCliente = notas.ParamByName(QStringLiteral("CLIENTE"));

    LinhasItens linhas(s.item);
    const TypeDescriptor& tn = s.notaFiscal;
    const Value novaNota = net::soap::newValue(tn);
    const auto camposNota = posicoes(tn, kCamposNota);
    Value listaEntregas;
    qint64 valorViagem = 0;
    QDateTime inicio, fim;
    for (; !entregas.Eof(); entregas.Next()) {
        const TypeDescriptor& te = s.entrega;
        Value entrega = net::soap::newValue(te);
        texto(entrega, te, "Sequencia",
              QString::number(entregas.FieldByName(QStringLiteral("ORDEM_CARREGAMENTO")).AsInteger()));
        texto(entrega, te, "Codigo", entregas.FieldByName(QStringLiteral("CODIGO")).AsString());
        texto(entrega, te, "Referencia", entregas.FieldByName(QStringLiteral("RAZAO_SOCIAL")).AsString());
        texto(entrega, te, "Latitude", decimal(entregas.FieldByName(QStringLiteral("LATITUDE")).AsString()));
        texto(entrega, te, "Longitude", decimal(entregas.FieldByName(QStringLiteral("LONGITUDE")).AsString()));
        texto(entrega, te, "EstimativaInicio", dataHora(dataEntrega));
        texto(entrega, te, "EstimativaFim", dataHora(dataEntrega));
        texto(entrega, te, "Cubagem", QStringLiteral("0"));
        texto(entrega, te, "Endereco", entregas.FieldByName(QStringLiteral("ENDERECO")).AsString());
        texto(entrega, te, "Bairro", entregas.FieldByName(QStringLiteral("BAIRRO")).AsString());
        texto(entrega, te, "Cidade", entregas.FieldByName(QStringLiteral("CIDADE")).AsString());
        if (!inicio.isValid() || dataEntrega < inicio) inicio = dataEntrega;
        if (!fim.isValid() || dataEntrega > fim) fim = dataEntrega;

        notas.Close();
        notasRomaneio.SetAsFloat(sequencialRomaneio);
        notasLocal.SetValue(entregas.FieldByName(QStringLiteral("SEQUENCIAL_LOCAL_ENTREGA")).Value());
        notasCliente.SetAsFloat(entregas.FieldByName(QStringLiteral("CODIGO_CLIENTE")).AsFloat());
        notas.Open();
        const ColunasNota colunas(notas);
        QDateTime ultimaNota;
        for (; !notas.Eof(); notas.Next()) {
            const QDateTime d = colunas.dataEntrega.AsDateTime();
            if (d.isValid() && (!ultimaNota.isValid() || d > ultimaNota)) ultimaNota = d;
        }
        const QString estimativaNotas = dataHora(ultimaNota);
        Value listaNotas;
        listaNotas.items.reserve(static_cast<std::size_t>(std::max(0, notas.RecordCount())));
        qint64 pesoEntrega = 0, valorEntrega = 0;
        for (notas.First(); !notas.Eof(); notas.Next()) {
            Value& nota = listaNotas.items.emplace_back(novaNota);
            dadosNota(nota, camposNota, colunas, estimativaNotas);
            nota.fields[camposNota[nItens]] =
                itensNota(linhas, colunas.sequencialNotaSaida.AsFloat(), colunas.sequencialPedido.AsFloat());
            // Sums in thousandths: decimal, never binary floating point.
            pesoEntrega += milesimos(colunas.pesoBruto.AsString());
            valorEntrega += milesimos(colunas.valorTotal.AsString());
        }
        valorViagem += valorEntrega;
        texto(entrega, te, "Peso", umaCasa(pesoEntrega));
        texto(entrega, te, "Valor", umaCasa(valorEntrega));
        Campo(entrega, te, QStringLiteral("NotasFiscais")) = std::move(listaNotas);
        listaEntregas.items.push_back(std::move(entrega));
    }
    texto(viagem, tv, "Valor", umaCasa(valorViagem));
    texto(viagem, tv, "EstimativaInicio", dataHora(inicio));
    texto(viagem, tv, "EstimativaFim", dataHora(fim));
    Campo(viagem, tv, QStringLiteral("Entregas")) = std::move(listaEntregas);
    return viagem;
}

QString GeraXMLViagem(const Value& objeto, const TypeDescriptor& tipo, const QString& login, TServico operacao,
                      bool requisicao, const QString& namespaceUri) {
    const QString nomeOperacao =
        operacao == TServico::ImportarViagem ? QStringLiteral("ImportarViagem") : QStringLiteral("CancelarViagem");
    // The document's text: the declaration followed by the elements, without
    // indentation and without a line break at the end.
    QString texto = QStringLiteral("<?xml version=\"1.0\" encoding=\"utf-8\"?>");
    QXmlStreamWriter x(&texto);
    x.writeStartElement(QStringLiteral("soap:Envelope"));
    x.writeAttribute(QStringLiteral("xmlns:soap"), QStringLiteral("schemas.xmlsoap.org/soap/envelope/"));
    x.writeAttribute(QStringLiteral("xmlns:xsd"), QStringLiteral("www.w3.org/2001/XMLSchema"));
    x.writeAttribute(QStringLiteral("xmlns:xsi"), QStringLiteral("www.w3.org/2001/XMLSchema-instance"));
    x.writeStartElement(QStringLiteral("Body"));
    if (requisicao) {
        x.writeStartElement(nomeOperacao);
        x.writeDefaultNamespace(namespaceUri);
        x.writeTextElement(QStringLiteral("Login"), login);
        // The copy never holds the password.
        x.writeEmptyElement(QStringLiteral("Senha"));
        // The writer closes what it has open before the record is written beside it.
        x.writeCharacters(QString());
        escreveObjeto(texto, objeto, tipo, tipo.name);
    } else {
        x.writeStartElement(nomeOperacao + QStringLiteral("Response"));
        x.writeDefaultNamespace(namespaceUri);
        x.writeCharacters(QString());
        escreveObjeto(texto, objeto, tipo, nomeOperacao + QStringLiteral("Response"));
    }
    x.writeEndElement();
    x.writeEndElement();
    x.writeEndElement();
    return texto;
}

void IntegrarMonitoramentoViagem(QString& xmlEnvio, QString& xmlRetorno, int& protocolo, double codigoEmpresa,
                                 double sequencialRomaneio, bool gravar, QString& mensagem) {
    const Parametros p = lerParametros(codigoEmpresa);
    protocolo = -1;
    if (!portao(p, mensagem)) return;
    try {
        db::Transaction transacao(db::Data_Base());
        if (gravar && !reservaRomaneio(sequencialRomaneio, QStringLiteral("P"),
                                       QStringLiteral(" não está mais pendente: outra estação já registrou a viagem."),
                                       mensagem))
            return;
        const QString ns = NamespaceRavex(p.url);
        const ServicoRavex& s = ServicoMonitoramento(ns);
        Value viagem = MontaViagem(ns, sequencialRomaneio);
        xmlEnvio = GeraXMLViagem(viagem, s.viagem, p.usuario, TServico::ImportarViagem, true, p.url);
        const Value resposta =
            ServicoMonitoramento(false, p.url, endpoint(p.url)).ImportarViagem(p.usuario, p.senha, std::move(viagem));
        xmlRetorno = GeraXMLViagem(resposta, s.retorno, p.usuario, TServico::ImportarViagem, false, p.url);
        protocolo = lerRetorno(s, resposta, mensagem);
        if (gravar) atualizaRomaneioEnvio(xmlEnvio, xmlRetorno, protocolo, sequencialRomaneio);
        transacao.Commit();
    } catch (const std::exception& e) {
        mensagem = textoFalha(e, p.senha);
    }
}

void CancelarMonitoramentoViagem(int idViagem, const QString& identificador, const QString& cnpj, double codigoEmpresa,
                                 QString& xmlRetorno, int& resultado, bool gravar, QString& mensagem) {
    const Parametros p = lerParametros(codigoEmpresa);
    resultado = -1;
    if (!portao(p, mensagem)) return;
    try {
        db::Transaction transacao(db::Data_Base());
        double romaneio = 0;
        if (gravar) {
            bool numero = false;
            romaneio = identificador.trimmed().toDouble(&numero);
            if (!numero)
                throw std::runtime_error(("O identificador \"" + identificador + "\" não é um romaneio.").toStdString());
            if (!reservaRomaneio(romaneio, QStringLiteral("AM"),
                                 QStringLiteral(" não tem mais viagem registrada: outra estação já a cancelou."), mensagem))
                return;
        }
        const QString ns = NamespaceRavex(p.url);
        const ServicoRavex& s = ServicoMonitoramento(ns);
        const Value resposta = ServicoMonitoramento(false, p.url, endpoint(p.url))
                                   .CancelarViagem(p.usuario, p.senha, idViagem, identificador, cnpj, p.codigoCancelamento);
        xmlRetorno = GeraXMLViagem(resposta, s.retorno, p.usuario, TServico::CancelarViagem, false, p.url);
        resultado = lerRetorno(s, resposta, mensagem);
        if (gravar) atualizaRomaneioCancelamento(resultado, romaneio);
        transacao.Commit();
    } catch (const std::exception& e) {
        mensagem = textoFalha(e, p.senha);
    }
}

QString AdicionarLogRichEdit(ui::TRichEdit* edit, const QString& texto, ui::TColor cor) {
    edit->AddLogLine(texto, cor);
    return texto;
}

}  // namespace freight
