/*
 * Builds the traceability XML for a shipping list's orders, stores it, and sends it through a
 * native library that is loaded at run time. IntegrarSafeTrace drives the work one order at a
 * time: settings, order selection, boxes, the carcass quarters behind those boxes, optional
 * storing, sending, and the list's status. The production tables noted while the boxes are read
 * are the key to the quarters, so the boxes must come first. What is sent is the stored text, read
 * back on a second connection, not the document just built in memory. A failure while the orders
 * are processed travels as an exception to IntegrarSafeTrace, which marks the list 'P', queues a
 * notice and raises it again.
 */
#include "src/freight/U_IntegracaoSafeTrace.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSet>

#include <dlfcn.h>

#include <map>
#include <memory>
#include <optional>
#include <stdexcept>

#include "platform/data/Database.h"
#include "platform/data/DatabaseLink.h"
#include "platform/data/Query.h"
#include "platform/data/Transaction.h"
#include "platform/report/TextPrinter.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/StdCtrls.h"
#include "src/frame/U_Datamodule_Library.h"
#include "src/frame/U_ORBEX.h"
#include "src/frame/U_ORBEX_Texto.h"

namespace freight {

namespace {

// The company's settings as lerParametros reads them. They are filled only when the integration is
// switched on; otherwise a default object comes back and the separate flag tells the caller to
// stop.
struct ParametrosSafeTrace {
    QString url;
    QString usuario;
    QString senha;
    // Recipient of the failure notice. The address inside the XML (emailRetorno) is read
    // separately, from the parameters of the order's own company, so the two can differ.
    QString destinatario;
    // Kept as the raw database value because it is only bound back as a parameter in
    // notificaFalha; no conversion can alter it on the way.
    QVariant idAutoTexto;
};

// toStdString gives UTF-8, and the handlers here rebuild the text with
// QString::fromUtf8(e.what()), so accented messages survive the trip. Keep both ends on the same
// encoding.
[[noreturn]] void falha(const QString& texto) { throw std::runtime_error(texto.toStdString()); }

// The document's elements, written straight into the text: no attributes, no namespaces,
// no indentation; every element, empty ones too, as an opening and a closing tag; text
// escaped as an XML writer escapes it ("&", "<", ">" and the double quote).
class EscritorSafeTrace {
public:
    // Holds a reference, so the target string must outlive the writer. Nothing is buffered: the
    // string is complete after each call, and documentoPedido can append to it directly.
    explicit EscritorSafeTrace(QString& saida) : s_(saida) {}
    void abre(QLatin1StringView nome) {
        s_ += u'<';
        s_ += nome;
        s_ += u'>';
    }
    // No stack of open elements is kept. Callers must close in the reverse order of opening, and
    // names go out unescaped, so they have to be valid element names.
    void fecha(QLatin1StringView nome) {
        s_ += QLatin1StringView("</");
        s_ += nome;
        s_ += u'>';
    }
    // The leading run without special characters is appended in one piece, and only the rest goes
    // character by character. For "A&B <1>" limpo stops at 1, "A" is copied whole, and the loop
    // adds "&amp;B &lt;1&gt;". A text with nothing to escape never enters the loop.
    void campo(QLatin1StringView nome, const QString& valor) {
        abre(nome);
        qsizetype limpo = 0;
        while (limpo < valor.size() && !especial(valor[limpo])) ++limpo;
        s_ += QStringView(valor).left(limpo);
        for (const QChar c : QStringView(valor).mid(limpo)) {
            switch (c.unicode()) {
            case u'&': s_ += QLatin1StringView("&amp;"); break;
            case u'<': s_ += QLatin1StringView("&lt;"); break;
            case u'>': s_ += QLatin1StringView("&gt;"); break;
            case u'"': s_ += QLatin1StringView("&quot;"); break;
            default: s_ += c;
            }
        }
        fecha(nome);
    }
    // Digits and a minus sign need no escaping, so this overload skips the scan. A zero is written
    // as "0", not as an empty element.
    void campo(QLatin1StringView nome, qint64 valor) {
        abre(nome);
        s_ += QString::number(valor);
        fecha(nome);
    }

private:
    static bool especial(QChar c) { return c == u'&' || c == u'<' || c == u'>' || c == u'"'; }
    QString& s_;
};

using L = QLatin1StringView;

// The sequence of calls is the sequence of the elements in the document. A new field needs its
// place here as well as a value in entradasPedido.
void escreveEntrada(EscritorSafeTrace& x, const TEntradaSafeTrace& e) {
    x.abre(L("entrada"));
    x.campo(L("codigoArquivo"), e.codigoArquivo);
    x.campo(L("numeroPedido"), e.numeroPedido);
    x.campo(L("dataAbate"), e.dataAbate);
    x.campo(L("loteAbate"), e.loteAbate);
    x.campo(L("sequencialAbateLote"), e.sequencialAbateLote);
    x.campo(L("sexo"), e.sexo);
    x.campo(L("idBanda"), e.idBanda);
    x.campo(L("qtdeDentes"), e.qtdeDentes);
    x.campo(L("acabamento"), e.acabamento);
    x.campo(L("pesoCarcacaQuente"), e.pesoCarcacaQuente);
    x.campo(L("dataDesossa"), e.dataDesossa);
    x.campo(L("loteDesossa"), e.loteDesossa);
    x.campo(L("nomeQuarto"), e.nomeQuarto);
    x.campo(L("sifFrigorifico"), e.sifFrigorifico);
    x.campo(L("razaosocialFrigorifico"), e.razaosocialFrigorifico);
    x.campo(L("cnpjFrigorifico"), e.cnpjFrigorifico);
    x.campo(L("ufFrigorifico"), e.ufFrigorifico);
    x.campo(L("municipioFrigorifico"), e.municipioFrigorifico);
    x.campo(L("nomePropriedade"), e.nomePropriedade);
    x.campo(L("razaoSocialPropriedade"), e.razaoSocialPropriedade);
    x.campo(L("cnpjPropriedade"), e.cnpjPropriedade);
    x.campo(L("ufPropriedade"), e.ufPropriedade);
    x.campo(L("nirfPropriedade"), e.nirfPropriedade);
    x.campo(L("municipioPropriedade"), e.municipioPropriedade);
    x.campo(L("latitudePropriedade"), e.latitudePropriedade);
    x.campo(L("longitudePropriedade"), e.longitudePropriedade);
    x.campo(L("CAR"), e.CAR);
    x.campo(L("codPropriedade"), e.codPropriedade);
    x.campo(L("nfPropriedade"), e.nfPropriedade);
    x.campo(L("GTA"), e.GTA);
    x.campo(L("sifDesossa"), e.sifDesossa);
    x.fecha(L("entrada"));
}

void escreveCaixa(EscritorSafeTrace& x, const TCaixaSafeTrace& c) {
    x.abre(L("caixa"));
    x.campo(L("codigoArquivo"), c.codigoArquivo);
    x.campo(L("numeroPedido"), c.numeroPedido);
    x.campo(L("codigoProduto"), c.codigoProduto);
    x.campo(L("nomeProduto"), c.nomeProduto);
    x.campo(L("pesoLiquidoProduto"), c.pesoLiquidoProduto);
    x.campo(L("idCaixa"), c.idCaixa);
    x.campo(L("dataDesossa"), c.dataDesossa);
    // In a box loteDesossa is an element with an `inter` child, while in an entry the same name
    // holds plain text. The child carries the slaughter date chosen in caixasPedido.
    x.abre(L("loteDesossa"));
    x.campo(L("inter"), c.loteDesossa.inter);
    x.fecha(L("loteDesossa"));
    x.campo(L("sifFrigorifico"), c.sifFrigorifico);
    x.campo(L("numeroNota"), c.numeroNota);
    x.campo(L("palete"), c.palete);
    x.campo(L("cnpjDestino"), c.cnpjDestino);
    x.fecha(L("caixa"));
}

// The trailing line break is part of the constant, and documentoRomaneio cuts exactly this many
// characters from the front of an order's text. Change the declaration here only, never in one of
// the two builders.
const QLatin1StringView kDeclaracao("<?xml version=\"1.0\"?>\n");

// An order's document: the declaration, its `pedido` element and a line break. The
// list's document takes the element from it (documentoRomaneio), so each is written once.
QString documentoPedido(const TPedidoSafeTrace& p) {
    QString texto;
    // An estimate in characters that avoids repeated growth, not a limit. With 10 boxes and 20
    // quarters it reserves 2048 + 6400 + 32000 = 40448; a longer document simply grows the string.
    texto.reserve(2048 + qsizetype(p.caixas.size()) * 640 + qsizetype(p.entradas.size()) * 1600);
    texto += kDeclaracao;
    EscritorSafeTrace x(texto);
    x.abre(L("pedido"));
    x.campo(L("tipoProteina"), p.tipoProteina);
    x.campo(L("numeroPedido"), p.numeroPedido);
    x.campo(L("emailRetorno"), p.emailRetorno);
    x.campo(L("sifFrigorifico"), p.sifFrigorifico);
    x.campo(L("siglaWebService"), p.siglaWebService);
    // Both list elements are written even when they hold nothing, so an order without boxes still
    // has an opening and a closing `entradas` and `caixas`.
    x.abre(L("entradas"));
    for (const TEntradaSafeTrace& e : p.entradas) escreveEntrada(x, e);
    x.fecha(L("entradas"));
    x.abre(L("caixas"));
    for (const TCaixaSafeTrace& c : p.caixas) escreveCaixa(x, c);
    x.fecha(L("caixas"));
    x.fecha(L("pedido"));
    // This single character is the "+ 1" that documentoRomaneio subtracts. Without it the last ">"
    // of the order's element would be cut off in the list's document.
    texto += u'\n';
    return texto;
}

// The document of a shipping list from its orders' documents: the `pedidos` element
// holding each order's `pedido` element.
QString documentoRomaneio(const std::vector<QString>& pedidos) {
    // The declaration is 22 characters long, so fora is 23. An order's text of 1023 characters
    // gives 1000, taken from index 22 up to 1021, which leaves out the line break at 1022.
    const qsizetype fora = kDeclaracao.size() + 1;  // the declaration and the line break of an order's text
    // Room for the frame: 22 characters of declaration, 9 of the opening tag and 11 of the closing
    // tag with its line break make 42, so the reserve covers the whole text.
    qsizetype tamanho = 64;
    for (const QString& p : pedidos) tamanho += p.size() - fora;
    QString texto;
    texto.reserve(tamanho);
    texto += kDeclaracao;
    texto += QLatin1StringView("<pedidos>");
    // The view avoids a temporary copy of each order's text. It relies on each string having been
    // made by documentoPedido; a shorter text or another prefix would be cut in the wrong place.
    for (const QString& p : pedidos) texto += QStringView(p).mid(kDeclaracao.size(), p.size() - fora);
    texto += QLatin1StringView("</pedidos>\n");
    return texto;
}

ParametrosSafeTrace lerParametros(double codigoEmpresa, bool& integra) {
    db::Query q(db::Data_Base());
    q.SQL = {QStringLiteral("SELECT INTEGRA_SAFE_TRACE, URL_SAFE_TRACE, USUARIO_SAFE_TRACE, SENHA_SAFE_TRACE,"),
             QStringLiteral("       DESTINATARIO_SAFE_TRACE, ID_AUTO_TEXTO_SAFE_TRACE"),
             QStringLiteral("  FROM ORBEX_VEN.PARAMETROS WHERE CODIGO_EMPRESA = :CODIGO_EMPRESA")};
    q.ParamByName(QStringLiteral("CODIGO_EMPRESA")).SetAsFloat(codigoEmpresa);
    q.Open();
    ParametrosSafeTrace p;
    // A company without a parameters row counts as switched off, just like one whose flag is not
    // 1. The emptiness test comes first so that no field is read from an empty result.
    integra = !q.IsEmpty() && q.FieldByName(QStringLiteral("INTEGRA_SAFE_TRACE")).AsInteger() == 1;
    if (!integra) return p;
    // Trimming turns a setting made of blanks into an empty one, which the checks in
    // IntegrarSafeTrace then report as not configured.
    p.url = q.FieldByName(QStringLiteral("URL_SAFE_TRACE")).AsString().trimmed();
    p.usuario = q.FieldByName(QStringLiteral("USUARIO_SAFE_TRACE")).AsString().trimmed();
    p.senha = q.FieldByName(QStringLiteral("SENHA_SAFE_TRACE")).AsString().trimmed();
    p.destinatario = q.FieldByName(QStringLiteral("DESTINATARIO_SAFE_TRACE")).AsString().trimmed();
    p.idAutoTexto = q.FieldByName(QStringLiteral("ID_AUTO_TEXTO_SAFE_TRACE")).Value();
    return p;
}

// A whole number of the document (a code or a CNPJ's digits); an empty text is 0.
qint64 inteiro(const QString& texto, const char* campo) {
    // Used for codes that the document carries as numbers, so leading zeros are lost:
    // "01234567000189" becomes 1234567000189. Letters, punctuation or a value beyond the 64-bit
    // range raise a failure that names the field, and that stops the order's document.
    const QStringView limpo = QStringView(texto).trimmed();
    if (limpo.isEmpty()) return 0;
    bool ok = false;
    const qint64 v = limpo.toLongLong(&ok);
    // Both arguments go in one arg call, so a "%1" inside the offending text is shown as it is and
    // not replaced.
    if (!ok) falha(QStringLiteral("O %1 \"%2\" não é um número inteiro.").arg(QString::fromUtf8(campo), texto));
    return v;
}

// The orders statement: the shipping list's orders (all, or the one given) of companies
// that send documents and of clients that take part, by the head office's CNPJ (CGC_MATRIZ,
// else the client's own CGC), with the company's SIF and the notice's recipient.
void abrePedidos(db::Query& q, double romaneio, double pedido) {
    // A pedido of 0 selects the whole list. IntegrarSafeTrace uses that form to walk the orders
    // and MontaDadosSafeTrace the single-order form, so both apply the same participation rule.
    // The EXISTS looks at the client's whole group: a branch with its own flag off still takes
    // part when another client with the same head-office CNPJ has ATIVO_SAFE_TRACE = 1. A client
    // with both columns null matches nothing, since a comparison with null is not true.
    q.SQL = {
        QStringLiteral("SELECT P.SEQUENCIAL_PEDIDO, E.SIF, PA.DESTINATARIO_SAFE_TRACE"),
        QStringLiteral("  FROM ORBEX_VEN.PEDIDO P"),
        QStringLiteral("  JOIN ORBEX_FIS.EMPRESA E ON E.CODIGO_EMPRESA = P.CODIGO_EMPRESA"),
        QStringLiteral("  JOIN ORBEX_VEN.PARAMETROS PA ON PA.CODIGO_EMPRESA = P.CODIGO_EMPRESA AND PA.INTEGRA_SAFE_TRACE = 1"),
        QStringLiteral("  JOIN ORBEX_FIN.CLIENTE CL ON CL.CODIGO_CLIENTE = P.CODIGO_CLIENTE"),
        QStringLiteral(" WHERE P.SEQUENCIAL_ROMANEIO = :ROMANEIO"),
        QStringLiteral("   AND (:PEDIDO = 0 OR P.SEQUENCIAL_PEDIDO = :PEDIDO)"),
        QStringLiteral("   AND EXISTS (SELECT 1 FROM ORBEX_FIN.CLIENTE C2 WHERE C2.ATIVO_SAFE_TRACE = 1"),
        QStringLiteral("                  AND COALESCE(C2.CGC_MATRIZ, C2.CGC) = COALESCE(CL.CGC_MATRIZ, CL.CGC))"),
        QStringLiteral(" ORDER BY P.SEQUENCIAL_PEDIDO"),
    };
    // Keys travel as doubles, which hold whole numbers exactly up to 9007199254740992 (2^53).
    q.ParamByName(QStringLiteral("ROMANEIO")).SetAsFloat(romaneio);
    q.ParamByName(QStringLiteral("PEDIDO")).SetAsFloat(pedido);
    q.Open();
}

// The boxes of an order: each lot of its item lines, once per invoice of the order. The
// production tables of the boxes go into `tabelas`, each once, in the order of its first
// box.
//
// Weights read "25.500" and "1,234.500": three decimals, "." and a "," after the
// thousands, written by the database with literal marks (the session's numeric locale
// plays no part). The mask is wider than four whole digits, so a weight of 10,000 kg
// or more keeps all its digits ("12,345.500") where a four-digit mask would give "#".
std::vector<TCaixaSafeTrace> caixasPedido(double sequencialPedido, bool modoAbate, QStringList& tabelas) {
    // The inner joins decide what counts as a box. An order without an invoice or without item
    // lots gives no rows at all, and one with 3 lots and 2 invoices gives 6 boxes. The entry lot
    // is a left join, so a box whose lot is not found still appears, with its lot data empty.
    db::Query q(db::Data_Base());
    // The product code is the company's highest EAN of standard '13', or the product's own barcode
    // when there is none. The lateral sub-query takes a single production order, the one with the
    // lowest id; a plain join would repeat the box for every order of the same table. A missing
    // date makes the whole concatenation null, so " UTC" never stands alone.
    q.SQL = {
        QStringLiteral("SELECT SUBSTR(CAST(P.SEQUENCIAL_PEDIDO AS VARCHAR), 1, 10) NUMERO_PEDIDO,"),
        QStringLiteral("       SUBSTR(COALESCE((SELECT MAX(PE.CODIGO_EAN) FROM ORBEX_VEN.PRODUTO_EAN PE"),
        QStringLiteral("                         WHERE PE.CODIGO_PRODUTO = CAST(PR.CODIGO_PRODUTO AS VARCHAR)"),
        QStringLiteral("                           AND PE.CODIGO_EMPRESA = P.CODIGO_EMPRESA AND PE.PADRAO = '13'),"),
        QStringLiteral("              PR.CODIGO_BARRA), 1, 13) CODIGO_PRODUTO,"),
        QStringLiteral("       SUBSTR(PR.DESCRICAO_PRODUTO, 1, 25) NOME_PRODUTO,"),
        QStringLiteral("       TRIM(TO_CHAR(COALESCE(IL.PESO, 0), 'FM999,999,990.000')) PESO,"),
        QStringLiteral("       SUBSTR(IL.NUMERO_CAIXA, 1, 15) ID_CAIXA,"),
        QStringLiteral("       TO_CHAR(IL.DATA_PRODUCAO, 'YYYY-MM-DD HH24:MI:SS') || ' UTC' DATA_DESOSSA,"),
        QStringLiteral("       CAST(LE.NUMERO_SIF AS VARCHAR) SIF, CAST(NS.NOTA_SAIDA AS VARCHAR) NOTA,"),
        QStringLiteral("       CAST(LE.ID_PALLET_EXPEDICAO AS VARCHAR) PALETE, CAST(LE.ID_TABELA_PCP AS VARCHAR) ID_TABELA_PCP,"),
        QStringLiteral("       TO_CHAR(LE.DATA_ABATE, 'YYYY-MM-DD') || ' UTC' ABATE_LOTE,"),
        // Without slaughter records the raw material tells: a box of this unit by its own
        // slaughter date or its production order's, a received box by its own or the
        // received item's; the SIF is the production order's or the received item's.
        QStringLiteral("       TO_CHAR(COALESCE(LE.DATA_ABATE, CASE WHEN LE.ID_ITEM_RECEPCAO_PRODUTO IS NULL THEN OP.DATA_ABATE"),
        QStringLiteral("                                        ELSE IR.DATA_ABATE END), 'YYYY-MM-DD') || ' UTC' ABATE_MATERIA_PRIMA,"),
        QStringLiteral("       CASE WHEN LE.ID_ITEM_RECEPCAO_PRODUTO IS NULL THEN OP.SIF ELSE IR.SIF END SIF_MATERIA_PRIMA,"),
        QStringLiteral("       REGEXP_REPLACE(COALESCE(CL.CGC, ''), '[^0-9]', '', 'g') CNPJ_DESTINO"),
        QStringLiteral("  FROM ORBEX_VEN.PEDIDO P"),
        QStringLiteral("  JOIN ORBEX_VEN.ITEM_PEDIDO I ON I.SEQUENCIAL_PEDIDO = P.SEQUENCIAL_PEDIDO"),
        QStringLiteral("  JOIN ORBEX_VEN.ITEM_PEDIDO_LOTE IL ON IL.SEQUENCIAL_ITEM_PEDIDO = I.SEQUENCIAL_ITEM_PEDIDO"),
        QStringLiteral("  JOIN ORBEX_VEN.PRODUTO PR ON PR.SEQUENCIAL_PRODUTO = I.SEQUENCIAL_PRODUTO"),
        QStringLiteral("  JOIN ORBEX_FIN.CLIENTE CL ON CL.CODIGO_CLIENTE = P.CODIGO_CLIENTE"),
        QStringLiteral("  JOIN ORBEX_MAT.NOTA_SAIDA NS ON NS.SEQUENCIAL_PEDIDO = P.SEQUENCIAL_PEDIDO"),
        QStringLiteral("  LEFT JOIN ORBEX_PCP.LOTE_ENTRADA LE ON LE.ID_LOTE_ENTRADA = IL.ID_LOTE"),
        QStringLiteral("  LEFT JOIN ORBEX_VEN.ITEM_RECEPCAO_PRODUTO IR ON IR.ID_ITEM_RECEPCAO_PRODUTO = LE.ID_ITEM_RECEPCAO_PRODUTO"),
        QStringLiteral("  LEFT JOIN LATERAL (SELECT O.DATA_ABATE, O.SIF FROM ORBEX_PCP.ORDEM_PRODUCAO O"),
        QStringLiteral("                      WHERE O.ID_TABELA_PCP = LE.ID_TABELA_PCP"),
        QStringLiteral("                      ORDER BY O.ID_ORDEM_PRODUCAO LIMIT 1) OP ON TRUE"),
        QStringLiteral(" WHERE P.SEQUENCIAL_PEDIDO = :SEQUENCIAL_PEDIDO"),
        QStringLiteral(" ORDER BY IL.ID_ITEM_PEDIDO_LOTE, NS.SEQUENCIAL_NOTA_SAIDA"),
    };
    q.ParamByName(QStringLiteral("SEQUENCIAL_PEDIDO")).SetAsFloat(sequencialPedido);
    q.Open();
    // The fields follow the current row: looked up once.
    const auto campo = [&q](const char* nome) -> const db::Field& { return q.FieldByName(QString::fromLatin1(nome)); };
    // The statement returns both variants of slaughter date and SIF in each mode, and modoAbate
    // only picks which columns are looked up. The references belong to q, so they must not be used
    // after it is closed or destroyed.
    const db::Field &numeroPedido = campo("NUMERO_PEDIDO"), &codigoProduto = campo("CODIGO_PRODUTO"),
                    &nomeProduto = campo("NOME_PRODUTO"), &peso = campo("PESO"), &idCaixa = campo("ID_CAIXA"),
                    &dataDesossa = campo("DATA_DESOSSA"),
                    &inter = campo(modoAbate ? "ABATE_LOTE" : "ABATE_MATERIA_PRIMA"),
                    &sif = campo(modoAbate ? "SIF" : "SIF_MATERIA_PRIMA"), &nota = campo("NOTA"), &palete = campo("PALETE"),
                    &tabela = campo("ID_TABELA_PCP"), &cnpjDestino = campo("CNPJ_DESTINO");
    QSet<QString> vistas;
    std::vector<TCaixaSafeTrace> caixas;
    caixas.reserve(std::size_t(q.RecordCount()));
    for (; !q.Eof(); q.Next()) {
        TCaixaSafeTrace c;
        c.numeroPedido = numeroPedido.AsString();
        // The code must be all digits although the database holds it as text; a barcode with a
        // letter fails the order instead of being sent altered. Its 13 characters at most fit a
        // 64-bit number.
        c.codigoProduto = inteiro(codigoProduto.AsString(), "código do produto");
        c.nomeProduto = nomeProduto.AsString();
        c.pesoLiquidoProduto = peso.AsString();
        c.idCaixa = idCaixa.AsString();
        c.dataDesossa = dataDesossa.AsString();
        c.loteDesossa.inter = inter.AsString();
        c.sifFrigorifico = sif.AsString();
        c.numeroNota = nota.AsString();
        c.palete = palete.AsString();
        // Each production table once, in the order of its first box.
        const QString t = tabela.AsString();
        // The set answers "seen before?" and the list keeps the order. Boxes from tables 7, 9,
        // none, 7 leave 7, 9. The empty test keeps boxes without an entry lot from adding a blank
        // id to the list that is later joined with commas.
        if (!t.isEmpty() && !vistas.contains(t)) {
            vistas.insert(t);
            tabelas << t;
        }
        c.cnpjDestino = inteiro(cnpjDestino.AsString(), "CNPJ do cliente");
        caixas.push_back(std::move(c));
    }
    return caixas;
}

// The parts of the quarters' statement.
enum class ParteQuarteio {
    // Quarters deboned in a production order of the order's production tables, from
    // animals slaughtered here.
    Propria,
    // The same quarters from animals slaughtered at another unit: the slaughter side
    // (carcass, grade, slaughter record and lot, purchase order, farm, entity, postal
    // code, city, company and the tables of the sub-queries) is read over the unit's
    // database link, written "TABLE@UNIDADE" and resolved by the link layer.
    OutraUnidade,
    // Quarters deboned first into an intermediate product whose lot was deboned again
    // there (the quarter's table, date and weighing are the first stage's, the farm's
    // owner is the purchase order's and the farm's postal code and city must exist).
    DuasEtapas,
};

// Returns the lines of one SELECT. The three parts are joined by UNION ALL, which needs the same
// columns in the same order, and that is why they share one column list here. A change to a column
// therefore reaches all three parts.
QStringList parteQuarteios(ParteQuarteio parte) {
    const bool duasEtapas = parte == ParteQuarteio::DuasEtapas;
    // The suffix is put right after the table names of the slaughter side and is empty for the
    // local parts. The marked form is not valid as it stands: entradasPedido passes it through the
    // link's Rewrite before it joins the statement.
    const QString l = parte == ParteQuarteio::OutraUnidade ? QStringLiteral("@UNIDADE") : QString();
    // A carcass has two weights and the band tells which one applies: band 1 takes PESO1, any
    // other PESO2. The farm's CNPJ is its own when filled, else that of the joined entity, and the
    // legal name follows the same choice, so the two describe the same owner. Invoice and GTA are
    // the highest of the purchase order, which keeps one row per quarter where several exist.
    QStringList sql = {
        QStringLiteral("SELECT CAST(T.ID_TABELA_PCP AS VARCHAR) NUMERO_PEDIDO,"),
        QStringLiteral("       TO_CHAR(LA.DATA, 'YYYY-MM-DD HH24:MI:SS') || ' UTC' DATA_ABATE,"),
        QStringLiteral("       CAST(LA.SEQUENCIA AS VARCHAR) LOTE_ABATE, CAST(RA.SEQUENCIA_ABATE AS VARCHAR) SEQUENCIA_ABATE,"),
        QStringLiteral("       RA.SEXO, CAST(Q.BANDA AS VARCHAR) BANDA, COALESCE(RA.NUMERO_DENTES, 0) DENTES, QC.DESCRICAO ACABAMENTO,"),
        QStringLiteral("       TRIM(TO_CHAR(CASE WHEN Q.BANDA = 1 THEN CP.PESO1 ELSE CP.PESO2 END, 'FM999,999,990.000')) PESO_QUENTE,"),
        QStringLiteral("       TO_CHAR(PD.DATA_MOVIMENTO, 'YYYY-MM-DD HH24:MI:SS') || ' UTC' DATA_DESOSSA,"),
        QStringLiteral("       CAST(PD.ID_PESAGEM_DESOSSA AS VARCHAR) LOTE_DESOSSA, F.DESCRICAO NOME_QUARTO,"),
        QStringLiteral("       EA.SIF SIF_FRIGORIFICO, EA.RAZAO_SOCIAL RAZAO_FRIGORIFICO,"),
        QStringLiteral("       REGEXP_REPLACE(COALESCE(EA.CGC, ''), '[^0-9]', '', 'g') CNPJ_FRIGORIFICO,"),
        QStringLiteral("       EA.UF UF_FRIGORIFICO, EA.CIDADE MUNICIPIO_FRIGORIFICO, PR.DESCRICAO NOME_PROPRIEDADE,"),
        QStringLiteral("       CASE WHEN COALESCE(PR.CNPJ_PROPRIEDADE, '') <> '' THEN PR.DESCRICAO ELSE EN.NOME END RAZAO_PROPRIEDADE,"),
        QStringLiteral("       REGEXP_REPLACE(COALESCE(NULLIF(PR.CNPJ_PROPRIEDADE, ''), EN.CPF_CNPJ, ''), '[^0-9]', '', 'g')"
                       " CNPJ_PROPRIEDADE,"),
        QStringLiteral("       CI.UF UF_PROPRIEDADE, PR.NIRF, CI.DESCRICAO MUNICIPIO_PROPRIEDADE,"),
        QStringLiteral("       CAST(CI.LATITUDE AS VARCHAR) LATITUDE, CAST(CI.LONGITUDE AS VARCHAR) LONGITUDE, PR.NUMERO_CAR,"),
        QStringLiteral("       CAST(PR.ID_PROPRIEDADE_RURAL AS VARCHAR) COD_PROPRIEDADE,"),
        QStringLiteral("       (SELECT CAST(MAX(NF.NUMERO_NOTA_FISCAL_PRODUTOR) AS VARCHAR) FROM ORBEX_PEC.NOTA_FISCAL_PRODUTOR")+l+QStringLiteral(" NF"),
        QStringLiteral("         WHERE NF.ID_ORDEM_COMPRA_GADO = OC.ID_ORDEM_COMPRA_GADO) NF_PROPRIEDADE,"),
        QStringLiteral("       (SELECT MAX(G.NUMERO_GTA) FROM ORBEX_PEC.GTA")+l+QStringLiteral(" G WHERE G.ID_ORDEM_COMPRA_GADO = OC.ID_ORDEM_COMPRA_GADO) GTA,"),
        QStringLiteral("       CAST(LQ.NUMERO_SIF AS VARCHAR) SIF_DESOSSA,"),
        QStringLiteral("       (SELECT MAX(GE.DESCRICAO) FROM ORBEX_PEC.RECEBIMENTO_GADO")+l+QStringLiteral(" RG"),
        QStringLiteral("          JOIN ORBEX_PEC.ITEM_RECEBIMENTO_GADO")+l+QStringLiteral(" IRG ON IRG.ID_RECEBIMENTO_GADO = RG.ID_RECEBIMENTO_GADO"),
        QStringLiteral("          JOIN ORBEX_PEC.ESPECIE_GADO")+l+QStringLiteral(" EG ON EG.ID_ESPECIE_GADO = IRG.ID_ESPECIE_GADO"),
        QStringLiteral("          JOIN ORBEX_PEC.GRUPO_ESPECIE")+l+QStringLiteral(" GE ON GE.ID_GRUPO_ESPECIE = EG.ID_GRUPO_ESPECIE"),
        QStringLiteral("         WHERE RG.ID_ORDEM_COMPRA_GADO = OC.ID_ORDEM_COMPRA_GADO) TIPO_PROTEINA,"),
        QStringLiteral("       CAST(RA.ID_REGISTRO_ABATE AS VARCHAR) REGISTRO_ABATE"),
        QStringLiteral("  FROM ORBEX_PCP.QUARTEIO Q"),
        QStringLiteral("  JOIN ORBEX_PCP.LOTE_ENTRADA LQ ON LQ.ID_LOTE_ENTRADA = Q.ID_LOTE_ENTRADA"),
        QStringLiteral("  JOIN ORBEX_PEC.PESAGEM_DESOSSA PD ON PD.ID_LOTE_ENTRADA = Q.ID_LOTE_ENTRADA"),
        QStringLiteral("  JOIN ORBEX_PCP.ORDEM_PRODUCAO OP ON OP.ID_ORDEM_PRODUCAO = PD.ID_ORDEM_PRODUCAO"),
        QStringLiteral("  JOIN ORBEX_PCP.TABELA_PCP T ON T.ID_TABELA_PCP = OP.ID_TABELA_PCP"),
        QStringLiteral("  JOIN ORBEX_PCP.FAMILIA F ON F.ID_FAMILIA = T.ID_FAMILIA"),
    };
    // Here T is the intermediate product's table, and LI, PD2 and OP2 follow its lot into the
    // second deboning. Say a quarter was deboned into table 40 and a lot of 40 was deboned again
    // into table 55. An order with boxes of table 55 finds it because the filter is on OP2 = 55,
    // while the columns taken from T and PD still show table 40 and its weighing. A second
    // weighing is recognised by its null ID_REGISTRO_ABATE.
    if (duasEtapas)
        sql << QStringLiteral("  JOIN ORBEX_PCP.LOTE_ENTRADA LI ON LI.ID_TABELA_PCP = T.ID_TABELA_PCP")
            << QStringLiteral("  JOIN ORBEX_PEC.PESAGEM_DESOSSA PD2 ON PD2.ID_LOTE_ENTRADA = LI.ID_LOTE_ENTRADA"
                              " AND PD2.ID_REGISTRO_ABATE IS NULL")
            << QStringLiteral("  JOIN ORBEX_PCP.ORDEM_PRODUCAO OP2 ON OP2.ID_ORDEM_PRODUCAO = PD2.ID_ORDEM_PRODUCAO");
    // In these chains "+" binds before "<<", so each table name, its suffix and the join condition
    // form one line of the list.
    sql << QStringLiteral("  JOIN ORBEX_PEC.REGISTRO_ABATE")+l+QStringLiteral(" RA ON RA.ID_REGISTRO_ABATE = Q.ID_REGISTRO_ABATE")
        << QStringLiteral("  JOIN ORBEX_PEC.CARCACA_PESAGEM")+l+QStringLiteral(" CP ON CP.ID_CARCACA_PESAGEM = RA.ID_CARCACA_PESAGEM")
        << QStringLiteral("  JOIN ORBEX_PEC.QUALIDADE_CARCACA")+l+QStringLiteral(" QC ON QC.ID_QUALIDADE_CARCACA = CP.ID_QUALIDADE_CARCACA")
        << QStringLiteral("  JOIN ORBEX_PEC.LOTE_ABATE")+l+QStringLiteral(" LA ON LA.ID_LOTE_ABATE = RA.ID_LOTE_ABATE")
        << QStringLiteral("  JOIN ORBEX_PEC.ORDEM_COMPRA_GADO")+l+QStringLiteral(" OC ON OC.ID_ORDEM_COMPRA_GADO = LA.ID_ORDEM_COMPRA_GADO")
        << QStringLiteral("  JOIN ORBEX_PEC.PROPRIEDADE_RURAL")+l+QStringLiteral(" PR ON PR.ID_PROPRIEDADE_RURAL = OC.ID_PROPRIEDADE_RURAL")
        << (duasEtapas ? QStringLiteral("  JOIN ORBEX_VEN.ENTIDADE")+l+QStringLiteral(" EN ON EN.ID_ENTIDADE = OC.ID_ENTIDADE_PROPRIETARIO")
                       : QStringLiteral("  JOIN ORBEX_VEN.ENTIDADE")+l+QStringLiteral(" EN ON EN.ID_ENTIDADE = PR.ID_ENTIDADE"))
        << (duasEtapas ? QStringLiteral("  JOIN ORBEX_FIN.CEP")+l+QStringLiteral(" CE ON CE.CEP = PR.CEP")
                       : QStringLiteral("  LEFT JOIN ORBEX_FIN.CEP")+l+QStringLiteral(" CE ON CE.CEP = PR.CEP"))
        << (duasEtapas ? QStringLiteral("  JOIN ORBEX_FIN.CIDADE")+l+QStringLiteral(" CI ON CI.CODIGO_CIDADE = CE.CODIGO_CIDADE")
                       : QStringLiteral("  LEFT JOIN ORBEX_FIN.CIDADE")+l+QStringLiteral(" CI ON CI.CODIGO_CIDADE = CE.CODIGO_CIDADE"))
        << QStringLiteral("  JOIN ORBEX_FIS.EMPRESA")+l+QStringLiteral(" EA ON EA.CODIGO_EMPRESA = OC.CODIGO_EMPRESA")
        << (duasEtapas ? QStringLiteral(" WHERE CAST(OP2.ID_TABELA_PCP AS VARCHAR) = ANY (STRING_TO_ARRAY(:TABELAS, ','))")
                       : QStringLiteral(" WHERE CAST(T.ID_TABELA_PCP AS VARCHAR) = ANY (STRING_TO_ARRAY(:TABELAS, ','))"));
    return sql;
}

// The database link of an order's quarters slaughtered at another unit: the first unit
// (ORBEX.UNIDADE with a DBLINK) of the company of origin of the reception consistency
// of the received lots deboned, directly or in two stages, into the production tables.
// Null when there is none.
std::optional<db::DatabaseLink> linkUnidade(const QStringList& tabelas) {
    // MIN without GROUP BY returns exactly one row even when no unit matches, so the field can be
    // read without testing for an empty result. Where several units qualify, the link name that
    // sorts first is used.
    db::Query q(db::Data_Base());
    q.SQL = {
        QStringLiteral("SELECT MIN(U.DBLINK) DBLINK FROM ORBEX.UNIDADE U"),
        QStringLiteral(" WHERE COALESCE(TRIM(U.DBLINK), '') <> ''"),
        QStringLiteral("   AND U.CODIGO_EMPRESA IN (SELECT CIR.CODIGO_EMPRESA_ORIGEM"),
        QStringLiteral("         FROM ORBEX_VEN.CONSISTENCIA_ITEM_RECEPCAO CIR"),
        QStringLiteral("         JOIN ORBEX_PCP.LOTE_ENTRADA LR ON LR.ID_ITEM_RECEPCAO_PRODUTO = CIR.ID_ITEM_RECEPCAO_PRODUTO"),
        QStringLiteral("         JOIN ORBEX_PEC.PESAGEM_DESOSSA PD ON PD.ID_LOTE_ENTRADA = LR.ID_LOTE_ENTRADA"),
        QStringLiteral("         JOIN ORBEX_PCP.ORDEM_PRODUCAO OP ON OP.ID_ORDEM_PRODUCAO = PD.ID_ORDEM_PRODUCAO"),
        QStringLiteral("        WHERE CAST(OP.ID_TABELA_PCP AS VARCHAR) = ANY (STRING_TO_ARRAY(:TABELAS, ','))"),
        QStringLiteral("           OR EXISTS (SELECT 1 FROM ORBEX_PCP.LOTE_ENTRADA LI"),
        QStringLiteral("                        JOIN ORBEX_PEC.PESAGEM_DESOSSA PD2 ON PD2.ID_LOTE_ENTRADA = LI.ID_LOTE_ENTRADA"),
        QStringLiteral("                             AND PD2.ID_REGISTRO_ABATE IS NULL"),
        QStringLiteral("                        JOIN ORBEX_PCP.ORDEM_PRODUCAO OP2 ON OP2.ID_ORDEM_PRODUCAO = PD2.ID_ORDEM_PRODUCAO"),
        QStringLiteral("                       WHERE LI.ID_TABELA_PCP = OP.ID_TABELA_PCP"),
        QStringLiteral("                         AND CAST(OP2.ID_TABELA_PCP AS VARCHAR) = ANY (STRING_TO_ARRAY(:TABELAS, ','))))"),
    };
    // The ids are joined into one text such as "7,9" and split again by the database, so a single
    // parameter serves both places that name it, whatever the number of tables.
    q.ParamByName(QStringLiteral("TABELAS")).SetAsString(tabelas.join(u','));
    q.Open();
    const QString nome = q.FieldByName(QStringLiteral("DBLINK")).AsString().trimmed();
    if (nome.isEmpty()) return std::nullopt;
    // A name read from data: used only when it is a configured link of this database.
    return db::DatabaseLink::Resolve(db::Data_Base(), nome);
}

// The carcass quarters the order's boxes were deboned from, directly (slaughtered here
// or, over its link, at another unit) or in two stages, each once. `tipoProteina` is the
// species group of the last one.
std::vector<TEntradaSafeTrace> entradasPedido(const QStringList& tabelas, QString& tipoProteina) {
    // The outer DISTINCT removes quarters that come up more than once, within a part or in
    // several. REGISTRO_ABATE is among the columns for that reason: it keeps two animals apart
    // whose other data are equal, though it is not copied into the document.
    const std::optional<db::DatabaseLink> link = linkUnidade(tabelas);
    QStringList sql = QStringList{QStringLiteral("SELECT DISTINCT * FROM (")} + parteQuarteios(ParteQuarteio::Propria);
    // Without a link the middle part is left out altogether, so an order with no received raw
    // material needs no access to another unit.
    if (link) {
        // Rewrite works on one text, so the lines are joined first. Line breaks are used so that
        // the end of one line does not run into the next word.
        const QString parte = parteQuarteios(ParteQuarteio::OutraUnidade).join(u'\n');
        sql << QStringLiteral("UNION ALL") << link->Rewrite(parte, QStringLiteral("UNIDADE"));
    }
    sql << QStringLiteral("UNION ALL") << parteQuarteios(ParteQuarteio::DuasEtapas)
        << QStringLiteral(") X ORDER BY NUMERO_PEDIDO, LOTE_DESOSSA, REGISTRO_ABATE, BANDA");
    db::Query q(db::Data_Base());
    q.SQL = sql;
    q.ParamByName(QStringLiteral("TABELAS")).SetAsString(tabelas.join(u','));
    q.Open();
    std::vector<TEntradaSafeTrace> entradas;
    // The fields follow the current row: each looked up by its name once.
    std::map<const char*, const db::Field*> campos;
    // The cache is keyed by the address of the name, not by its characters, so it must be called
    // with string literals. Two equal literals at different addresses cost one more lookup but
    // still reach the same field.
    const auto campo = [&](const char* nome) -> const db::Field& {
        const db::Field*& f = campos[nome];
        if (!f) f = &q.FieldByName(QString::fromLatin1(nome));
        return *f;
    };
    for (; !q.Eof(); q.Next()) {
        const auto texto = [&](const char* nome) { return campo(nome).AsString(); };
        TEntradaSafeTrace e;
        // This column is the id of the production table (T.ID_TABELA_PCP), not the sales order's
        // number that the box and the `pedido` element carry under the same name.
        e.numeroPedido = texto("NUMERO_PEDIDO");
        e.dataAbate = texto("DATA_ABATE");
        e.loteAbate = texto("LOTE_ABATE");
        e.sequencialAbateLote = texto("SEQUENCIA_ABATE");
        e.sexo = texto("SEXO");
        e.idBanda = texto("BANDA");
        e.qtdeDentes = campo("DENTES").AsInteger();
        e.acabamento = texto("ACABAMENTO");
        e.pesoCarcacaQuente = texto("PESO_QUENTE");
        e.dataDesossa = texto("DATA_DESOSSA");
        e.loteDesossa = texto("LOTE_DESOSSA");
        e.nomeQuarto = texto("NOME_QUARTO");
        e.sifFrigorifico = texto("SIF_FRIGORIFICO");
        e.razaosocialFrigorifico = texto("RAZAO_FRIGORIFICO");
        // The statement has already stripped the punctuation, so "12.345.678/0001-95" arrives as
        // digits only. A missing CNPJ arrives empty and goes out as 0.
        e.cnpjFrigorifico = inteiro(texto("CNPJ_FRIGORIFICO"), "CNPJ do frigorífico");
        e.ufFrigorifico = texto("UF_FRIGORIFICO");
        e.municipioFrigorifico = texto("MUNICIPIO_FRIGORIFICO");
        e.nomePropriedade = texto("NOME_PROPRIEDADE");
        e.razaoSocialPropriedade = texto("RAZAO_PROPRIEDADE");
        e.cnpjPropriedade = inteiro(texto("CNPJ_PROPRIEDADE"), "CNPJ da propriedade");
        e.ufPropriedade = texto("UF_PROPRIEDADE");
        e.nirfPropriedade = texto("NIRF");
        e.municipioPropriedade = texto("MUNICIPIO_PROPRIEDADE");
        e.latitudePropriedade = texto("LATITUDE");
        e.longitudePropriedade = texto("LONGITUDE");
        e.CAR = texto("NUMERO_CAR");
        e.codPropriedade = texto("COD_PROPRIEDADE");
        e.nfPropriedade = texto("NF_PROPRIEDADE");
        e.GTA = texto("GTA");
        e.sifDesossa = texto("SIF_DESOSSA");
        // Overwritten on each row, so the statement's ORDER BY decides which group remains. The
        // keys are compared as text, where "10" sorts before "9". With no rows the caller's value
        // is left as it was.
        tipoProteina = texto("TIPO_PROTEINA");
        entradas.push_back(std::move(e));
    }
    return entradas;
}

// The update of a stored document, or its first insert.
void gravaDocumento(const char* tabela, const char* chave, const char* sequencia, const char* id, double valorChave,
                    const QString& xml) {
    // Table, column and sequence names cannot be bound as parameters, so they are concatenated
    // into the statement. They must stay fixed names given by the code, as both calls in
    // GravaXMLSafeTrace do; the values are bound.
    const QString t = QString::fromLatin1(tabela), k = QString::fromLatin1(chave);
    db::Query atualiza(db::Data_Base());
    atualiza.SQL = {QStringLiteral("UPDATE ") + t + QStringLiteral(" SET XML_REMESSA = :XML, DATA_GERACAO = SYSDATE(),"),
                    QStringLiteral("       USUARIO_GERACAO = :USUARIO WHERE ") + k + QStringLiteral(" = :CHAVE")};
    atualiza.ParamByName(QStringLiteral("XML")).SetAsString(xml);
    atualiza.ParamByName(QStringLiteral("USUARIO")).SetAsString(UsuarioBanco());
    atualiza.ParamByName(QStringLiteral("CHAVE")).SetAsFloat(valorChave);
    atualiza.ExecSQL();
    // A changed row means the document was already stored: its text, date and user are replaced
    // while its id and status stay. Only when nothing matched is a sequence number drawn and a row
    // inserted.
    if (atualiza.RowsAffected() > 0) return;
    db::Query insere(db::Data_Base());
    insere.SQL = {QStringLiteral("INSERT INTO ") + t + QStringLiteral(" (") + QString::fromLatin1(id) + QStringLiteral(", ") + k +
                      QStringLiteral(", XML_REMESSA, DATA_GERACAO, USUARIO_GERACAO, SITUACAO, ENVIADO_MANUAL)"),
                  QStringLiteral("VALUES (:ID, :CHAVE, :XML, SYSDATE(), :USUARIO, 'E', 0)")};
    insere.ParamByName(QStringLiteral("ID")).SetAsFloat(ProximaSequencia(QString::fromLatin1(sequencia)));
    insere.ParamByName(QStringLiteral("CHAVE")).SetAsFloat(valorChave);
    insere.ParamByName(QStringLiteral("XML")).SetAsString(xml);
    insere.ParamByName(QStringLiteral("USUARIO")).SetAsString(UsuarioBanco());
    insere.ExecSQL();
}

// The library's texts: zero-terminated Windows-1252; a document's lines each end with
// CR LF.
QByteArray textoAnsi(const QString& texto) { return report::encodeText(texto, report::TextEncoding::Windows1252); }

QString linhasCRLF(const QString& documento) {
    QStringList linhas = documento.split(u'\n');
    // A text that ends in a line break splits into one extra empty piece, which would become a
    // blank line. "a\nb\n" gives "a", "b" and "", and after this step "a\r\nb\r\n".
    if (!linhas.isEmpty() && linhas.last().isEmpty()) linhas.removeLast();
    QString xml;
    // Carriage returns already in the text are removed first, so a line stored with CR LF does not
    // end in two of them.
    for (const QString& linha : linhas) xml += QString(linha).remove(u'\r') + QStringLiteral("\r\n");
    return xml;
}

// The second connection of a send ("SafeTrace"): the shared connection's parameters,
// prepared on connect as the shared one is (application role, language settings,
// current company). Closed with the object.
class ConexaoSafeTrace {
public:
    ConexaoSafeTrace() : conexao(QStringLiteral("SafeTrace")) {
        conexao.Params = db::Data_Base().Params;
        conexao.Params << QStringLiteral("BLOB SIZE=32768") << QStringLiteral("BLOBS TO CACHE=32768");
        // Must be set before Open, since the connection is made there and the handler would
        // otherwise come too late to prepare the session.
        conexao.AfterConnect = &TDataModule_Library::Database1AfterConnect;
        conexao.Open();
    }
    ~ConexaoSafeTrace() { conexao.Close(); }
    // Copying is ruled out because the destructor closes the connection; a copy would bring a
    // second close.
    ConexaoSafeTrace(const ConexaoSafeTrace&) = delete;
    ConexaoSafeTrace& operator=(const ConexaoSafeTrace&) = delete;
    db::Database conexao;
};

// The stored documents of the order on this shipping list whose client takes part (by
// the same head-office rule as the selection), each sent; the replies joined by ", ".
// An order without a stored document is a failure: nothing was sent for it.
QString enviaXMLSafeTrace(TEnvioSafeTrace& envio, const ParametrosSafeTrace& p, double pedido, double romaneio) {
    // Being a separate session, it sees only committed rows, so a document just written by
    // GravaXMLSafeTrace must be committed by now. It is declared before the query so that the
    // query is destroyed first, while the connection is still open.
    ConexaoSafeTrace segunda;
    db::Query q(segunda.conexao);
    // The list is part of the condition besides the order, so a document is not sent for an order
    // that has since moved to another shipping list. Rows with an empty XML are left out and count
    // as not stored.
    q.SQL = {QStringLiteral("SELECT SP.XML_REMESSA"),
             QStringLiteral("  FROM ORBEX_VEN.SAFETRACE_PEDIDO SP"),
             QStringLiteral("  JOIN ORBEX_VEN.PEDIDO P ON P.SEQUENCIAL_PEDIDO = SP.SEQUENCIAL_PEDIDO"),
             QStringLiteral("  JOIN ORBEX_FIN.CLIENTE CL ON CL.CODIGO_CLIENTE = P.CODIGO_CLIENTE"),
             QStringLiteral(" WHERE SP.SEQUENCIAL_PEDIDO = :PEDIDO AND P.SEQUENCIAL_ROMANEIO = :ROMANEIO"),
             QStringLiteral("   AND EXISTS (SELECT 1 FROM ORBEX_FIN.CLIENTE C2 WHERE C2.ATIVO_SAFE_TRACE = 1"),
             QStringLiteral("                  AND COALESCE(C2.CGC_MATRIZ, C2.CGC) = COALESCE(CL.CGC_MATRIZ, CL.CGC))"),
             QStringLiteral("   AND COALESCE(SP.XML_REMESSA, '') <> ''"),
             QStringLiteral(" ORDER BY SP.ID_SAFETRACE_PEDIDO")};
    q.ParamByName(QStringLiteral("PEDIDO")).SetAsFloat(pedido);
    q.ParamByName(QStringLiteral("ROMANEIO")).SetAsFloat(romaneio);
    q.Open();
    if (q.IsEmpty())
        falha(QStringLiteral("O XML de Integração Safe Trace do pedido %1 não foi gravado.").arg(QString::number(pedido, 'f', 0)));
    QStringList respostas;
    // Each reply is only collected here. The caller searches the joined text for a failure, so
    // when an order has several documents, one refused reply does not keep the following ones from
    // being sent.
    for (; !q.Eof(); q.Next())
        respostas << envio.envioXML(p.url, linhasCRLF(q.FieldByName(QStringLiteral("XML_REMESSA")).AsString()), p.usuario, p.senha);
    return respostas.join(QStringLiteral(", "));
}

// Marking as sent also records date and user; going back to 'P' changes the status alone, so the
// details of an earlier send stay on the row. A list with no stored row is not an error: the
// update simply touches nothing.
void atualizaSituacao(double romaneio, bool enviado) {
    db::Query q(db::Data_Base());
    if (enviado)
        q.SQL = {QStringLiteral("UPDATE ORBEX_VEN.SAFETRACE SET SITUACAO = 'E', DATA_ENVIO = SYSDATE(), USUARIO_ENVIO = :USUARIO"),
                 QStringLiteral(" WHERE SEQUENCIAL_ROMANEIO = :ROMANEIO")};
    else
        q.SQL = {QStringLiteral("UPDATE ORBEX_VEN.SAFETRACE SET SITUACAO = 'P' WHERE SEQUENCIAL_ROMANEIO = :ROMANEIO")};
    // The statement for 'P' has no USUARIO parameter, so it is bound only for the other one.
    if (enviado) q.ParamByName(QStringLiteral("USUARIO")).SetAsString(UsuarioBanco());
    q.ParamByName(QStringLiteral("ROMANEIO")).SetAsFloat(romaneio);
    q.ExecSQL();
}

// The failure's notice: one outbox row (ORBEX.NOTIFICACAO) for the separate mailer,
// its subject, text and sender from the company's auto-text, committed at once. A row
// that cannot be written is shown in its own error dialog and stops nothing.
void notificaFalha(const ParametrosSafeTrace& p, const QString& resposta, double empresa, double romaneio) {
    // Everything is caught here because the caller still has the original failure to raise; an
    // error while writing the notice must not take its place.
    try {
        db::Query texto(db::Data_Base());
        texto.SQL = {QStringLiteral("SELECT AT.ID_PROCESSO_NOTIFICACAO, PN.REMETENTE_DEFAULT, AT.ASSUNTO, AT.MENSAGEM"),
                     QStringLiteral("  FROM ORBEX.AUTO_TEXTO AT"),
                     QStringLiteral("  JOIN ORBEX.PROCESSO_NOTIFICACAO PN ON PN.ID_PROCESSO_NOTIFICACAO = AT.ID_PROCESSO_NOTIFICACAO"),
                     QStringLiteral(" WHERE AT.ID_AUTO_TEXTO = :ID")};
        texto.ParamByName(QStringLiteral("ID")).SetValue(p.idAutoTexto);
        texto.Open();
        db::Query lista(db::Data_Base());
        lista.SQL = {QStringLiteral("SELECT ID_SAFETRACE FROM ORBEX_VEN.SAFETRACE WHERE SEQUENCIAL_ROMANEIO = :ROMANEIO")};
        lista.ParamByName(QStringLiteral("ROMANEIO")).SetAsFloat(romaneio);
        lista.Open();

        QString mensagem = texto.FieldByName(QStringLiteral("MENSAGEM")).AsString();
        if (mensagem.isEmpty())
            mensagem = QStringLiteral("Falha ao enviar o XML de Integração Safe Trace para o romanenio <SEQUENCIAL_ROMANEIO>.");
        // The reply is added before the placeholder is replaced, so a placeholder is filled
        // wherever it stands in the complete text, in either letter case. For list 4512
        // "<SEQUENCIAL_ROMANEIO>" becomes "4512".
        mensagem += resposta;
        mensagem.replace(QStringLiteral("<SEQUENCIAL_ROMANEIO>"), QString::number(romaneio, 'f', 0), Qt::CaseInsensitive);
        QString assunto = texto.FieldByName(QStringLiteral("ASSUNTO")).AsString();
        if (assunto.isEmpty()) assunto = QStringLiteral("Falha envio/estrutura Integração Safe Trace");

        // Opened only after the reads, so it covers just the sequence number and the insert.
        // Commit is reached only when the insert has gone through.
        db::Transaction transacao(db::Data_Base());
        db::Query insere(db::Data_Base());
        insere.SQL = {
            QStringLiteral("INSERT INTO ORBEX.NOTIFICACAO (ID_NOTIFICACAO, ID_PROCESSO_NOTIFICACAO, DATA_CRIACAO, USUARIO_CRIACAO,"),
            QStringLiteral("       TIPO, REMETENTE, DESTINATARIO, ASSUNTO, MENSAGEM, ENVIADO, TABELA, CHAVE, CODIGO_EMPRESA)"),
            QStringLiteral("VALUES (:ID_NOTIFICACAO, :ID_PROCESSO_NOTIFICACAO, TRUNC(SYSDATE()), :USUARIO, 'E', :REMETENTE,"),
            QStringLiteral("        :DESTINATARIO, :ASSUNTO, :MENSAGEM, 0, 'ORBEX_VEN.SAFETRACE', :CHAVE, :CODIGO_EMPRESA)"),
        };
        insere.ParamByName(QStringLiteral("ID_NOTIFICACAO")).SetAsFloat(ProximaSequencia(QStringLiteral("ORBEX.SQ_NOTIFICACAO")));
        insere.ParamByName(QStringLiteral("ID_PROCESSO_NOTIFICACAO")).SetValue(texto.FieldByName(QStringLiteral("ID_PROCESSO_NOTIFICACAO")).Value());
        insere.ParamByName(QStringLiteral("REMETENTE")).SetValue(texto.FieldByName(QStringLiteral("REMETENTE_DEFAULT")).Value());
        insere.ParamByName(QStringLiteral("USUARIO")).SetAsString(UsuarioBanco().trimmed());
        insere.ParamByName(QStringLiteral("DESTINATARIO")).SetAsString(p.destinatario);
        insere.ParamByName(QStringLiteral("ASSUNTO")).SetAsString(assunto);
        insere.ParamByName(QStringLiteral("MENSAGEM")).SetAsString(mensagem);
        // The notice points back to the stored document by its id. When the failure came before
        // anything was stored there is no such row, and the key is "0".
        insere.ParamByName(QStringLiteral("CHAVE")).SetAsString(
            lista.IsEmpty() ? QStringLiteral("0") : lista.FieldByName(QStringLiteral("ID_SAFETRACE")).AsString());
        insere.ParamByName(QStringLiteral("CODIGO_EMPRESA")).SetAsFloat(empresa);
        insere.ExecSQL();
        transacao.Commit();
    } catch (const std::exception& e) {
        ui::MessageDlg(QStringLiteral("Erro ao gerar Notificação. Erro: ") + QString::fromUtf8(e.what()), ui::MsgDlgType::Error,
                       ui::mbOK);
    }
}

}  // namespace

QString XMLSafeTrace(const TPedidoSafeTrace& pedido) { return documentoPedido(pedido); }

// Gives the same text that GravaXMLSafeTrace stores for the list, since both use the same two
// builders, but writes nothing to the database.
QString XMLSafeTrace(const TRomaneioSafeTrace& romaneio) {
    std::vector<QString> pedidos;
    for (const TPedidoSafeTrace& p : romaneio.pedidos) pedidos.push_back(documentoPedido(p));
    return documentoRomaneio(pedidos);
}

QString CaminhoDLLSafeTrace() {
    const QString configurado = TextoConfigurado("ORBEX_SAFETRACE_BIBLIOTECA", QStringLiteral("safetrace/biblioteca"));
    // A configured relative path gives an empty result, which envioXML refuses; it does not fall
    // back to the application's folder. An absolute one is tidied, so "/opt/a/../lib/x.so" becomes
    // "/opt/lib/x.so".
    if (!configurado.isEmpty()) return QDir::isAbsolutePath(configurado) ? QDir::cleanPath(configurado) : QString();
    return QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("libDLLSafeTrace.so"));
}

QString TDLLSafeTrace::envioXML(const QString& url, const QString& xml, const QString& usuario, const QString& senha) {
    // 1. Only an absolute path is handed to the loader, so it never searches the
    // working directory or its own path for the library.
    const QString caminho = CaminhoDLLSafeTrace();
    // The file test comes before loading so that a missing library gives this message and not the
    // loader's own. It also refuses a directory.
    if (caminho.isEmpty() || !QDir::isAbsolutePath(caminho) || !QFileInfo(caminho).isFile())
        falha(QStringLiteral("DLLSafeTrace não localizada na raiz da aplicação! Por favor verifique."));
    // 2.
    void* biblioteca = dlopen(QFile::encodeName(caminho).constData(), RTLD_NOW | RTLD_LOCAL);
    if (!biblioteca) falha(QString::fromLocal8Bit(dlerror()));
    // Unloads the library on every way out, the exceptions included. The return value is built
    // before local objects are destroyed, so the reply is already copied when its memory goes away
    // with the library.
    struct Descarrega {
        void* b;
        ~Descarrega() { dlclose(b); }
    } descarrega{biblioteca};
    // 3. The reply is copied at once and never freed: it belongs to the library.
    using EnvioXML = const char* (*)(const char*, const char*, const char*, const char*);
    dlerror();
    // The loader checks only the name, not the signature. The type above must match what the
    // library exports: four zero-terminated texts in, one out, in the order address, document,
    // user, password.
    const auto chamada = reinterpret_cast<EnvioXML>(dlsym(biblioteca, "envioXML"));
    if (!chamada)
        falha(QStringLiteral("Falha na comunicação com o WebService Safe Trace ") +
              QStringLiteral("A função envioXML não existe em %1.").arg(caminho));
    // Named variables own the converted bytes for the whole call, since the library receives
    // nothing but pointers into them.
    const QByteArray u = textoAnsi(url), x = textoAnsi(xml), l = textoAnsi(usuario), s = textoAnsi(senha);
    const char* resposta = chamada(u.constData(), x.constData(), l.constData(), s.constData());
    // A null reply becomes an empty text and is not passed to the QByteArray constructor;
    // otherwise the bytes up to the terminating zero are copied and decoded.
    return resposta ? report::decodeText(QByteArray(resposta), report::TextEncoding::Windows1252) : QString();
}

// Appends to `documento` without clearing it, so the caller passes a new one for each document. A
// pedido of 0 gathers all the list's participating orders.
void MontaDadosSafeTrace(TRomaneioSafeTrace& documento, double pedido, double romaneio) {
    // 1. Slaughter mode: with slaughter records the boxes take their lot's own data.
    db::Query abate(db::Data_Base());
    // The inner LIMIT 1 stops at the first record found, so N is 0 or 1 and the table is not
    // counted in full.
    abate.SQL = {QStringLiteral("SELECT COUNT(*) N FROM (SELECT 1 FROM ORBEX_PEC.REGISTRO_ABATE LIMIT 1) X")};
    abate.Open();
    const bool modoAbate = abate.FieldByName(QStringLiteral("N")).AsInteger() > 0;
    // 2. to 6.
    db::Query pedidos(db::Data_Base());
    abrePedidos(pedidos, romaneio, pedido);
    for (; !pedidos.Eof(); pedidos.Next()) {
        const double chave = pedidos.FieldByName(QStringLiteral("SEQUENCIAL_PEDIDO")).AsFloat();
        TPedidoSafeTrace p;
        // Format 'f' with no decimals writes every digit: 1234567 gives "1234567", where the
        // default format would give "1.23457e+06". GravaXMLSafeTrace turns this text back into the
        // key.
        p.numeroPedido = QString::number(chave, 'f', 0);
        p.sifFrigorifico = pedidos.FieldByName(QStringLiteral("SIF")).AsString();
        p.emailRetorno = pedidos.FieldByName(QStringLiteral("DESTINATARIO_SAFE_TRACE")).AsString();
        QStringList tabelas;
        p.caixas = caixasPedido(chave, modoAbate, tabelas);
        // Has to follow caixasPedido, which fills `tabelas`. Without boxes there is nothing to
        // trace, so the quarters are not queried and the protein type stays as a new record has
        // it.
        if (!p.caixas.empty()) p.entradas = entradasPedido(tabelas, p.tipoProteina);
        documento.pedidos.push_back(std::move(p));
    }
}

void GravaXMLSafeTrace(const TRomaneioSafeTrace& documento, double romaneio) {
    // Each order's element is written once, for its own document and the list's.
    QString xmlRomaneio;
    std::vector<QString> xmlPedidos;
    try {
        // All texts are built before the first write, so a failure here leaves the stored
        // documents untouched and is reported as a serialisation error.
        for (const TPedidoSafeTrace& p : documento.pedidos) xmlPedidos.push_back(documentoPedido(p));
        xmlRomaneio = documentoRomaneio(xmlPedidos);
    } catch (const std::exception& e) {
        falha(QStringLiteral("Erro na gravação do XML de Integração Safe Trace - Serialização dos dados - ") +
              QString::fromUtf8(e.what()));
    }
    try {
        gravaDocumento("ORBEX_VEN.SAFETRACE", "SEQUENCIAL_ROMANEIO", "ORBEX_VEN.SQ_SAFETRACE", "ID_SAFETRACE", romaneio,
                       xmlRomaneio);
        // The same index serves both vectors because xmlPedidos was filled in the order of
        // documento.pedidos. The row's key is read back from numeroPedido, which must therefore
        // stay plain digits.
        for (std::size_t i = 0; i < documento.pedidos.size(); ++i)
            gravaDocumento("ORBEX_VEN.SAFETRACE_PEDIDO", "SEQUENCIAL_PEDIDO", "ORBEX_VEN.SQ_SAFETRACE_PEDIDO",
                           "ID_SAFETRACE_PEDIDO", documento.pedidos[i].numeroPedido.toDouble(), xmlPedidos[i]);
    } catch (const std::exception& e) {
        falha(QStringLiteral("Erro na gravação do XML de Integração Safe Trace ") + QString::fromUtf8(e.what()));
    }
}

void IntegrarSafeTrace(QString& texto, bool gravar, double sequencialRomaneio, double codigoEmpresa, TEnvioSafeTrace* envio) {
    texto.clear();
    TDLLSafeTrace biblioteca;
    // A sender passed by the caller takes the library's place and is only borrowed. The library
    // object is created either way, but its file is looked up and loaded only inside envioXML.
    TEnvioSafeTrace& envioXML = envio ? *envio : biblioteca;
    // 1.
    bool integra = false;
    const ParametrosSafeTrace p = lerParametros(codigoEmpresa, integra);
    if (!integra) return;
    // 2.
    if (p.url.isEmpty()) falha(QStringLiteral("URL do webservice não está parametrizado!"));
    // These checks stand before the try block, so a missing setting reaches the caller with its
    // own message: the list's status is not changed and no notice is queued, which would need the
    // recipient checked below.
    if (p.usuario.isEmpty()) falha(QStringLiteral("O Usuário do webservice não está parametrizado!"));
    if (p.senha.isEmpty()) falha(QStringLiteral("A Senha do webservice não está parametrizado!"));
    if (p.destinatario.isEmpty())
        falha(QStringLiteral("O email do destinatário de Notificação em caso de falha de envio/estrutura não está "
                             "parametrizado!"));

    // 4.
    db::Query pedidos(db::Data_Base());
    // When no order of the list takes part, the loop below does not run and the method returns
    // without touching the list's status.
    abrePedidos(pedidos, sequencialRomaneio, 0);

    // 5.
    QString resposta;
    try {
        // Orders are handled one after the other and the first failure ends the loop. Those
        // already sent stay sent, the rest are not tried, and a new call starts again from the
        // first order.
        for (; !pedidos.Eof(); pedidos.Next()) {
            const double pedido = pedidos.FieldByName(QStringLiteral("SEQUENCIAL_PEDIDO")).AsFloat();
            const QString chave = QString::number(pedido, 'f', 0);
            // A document of this order alone.
            TRomaneioSafeTrace documento;
            // The inner handler only puts the stage in front of the message; the outer one adds
            // its own prefix. The caller then reads "Falha no envio do XML. Erro: Erro na geração
            // dos dados de Integração Safe Trace: " and the cause.
            try {
                MontaDadosSafeTrace(documento, pedido, sequencialRomaneio);
            } catch (const std::exception& e) {
                falha(QStringLiteral("Erro na geração dos dados de Integração Safe Trace: ") + QString::fromUtf8(e.what()));
            }
            // Without `gravar` the data just gathered are not sent: the next step reads the
            // document stored by an earlier call and fails if there is none.
            if (gravar) GravaXMLSafeTrace(documento, sequencialRomaneio);
            resposta = enviaXMLSafeTrace(envioXML, p, pedido, sequencialRomaneio);
            // The service reports a refusal in the reply's text, so the word is searched in upper
            // case to match any spelling. A reply of "Falha: X" for order 1234 raises "Falha: X
            // Pedido: 1234".
            if (resposta.toUpper().contains(QStringLiteral("FALHA"))) falha(resposta + QStringLiteral(" Pedido: ") + chave);
            // Runs after each accepted order, so the list's send date is that of the latest one. A
            // later order that fails sets the status back to 'P' in the handler below.
            atualizaSituacao(sequencialRomaneio, true);
        }
    } catch (const std::exception& e) {
        // 6.
        const QString motivo = QString::fromUtf8(e.what());
        // Status and notice come before the failure is raised again, because nothing after that
        // call would run.
        atualizaSituacao(sequencialRomaneio, false);
        notificaFalha(p, resposta, codigoEmpresa, sequencialRomaneio);
        falha(QStringLiteral("Falha no envio do XML. Erro: ") + motivo);
    }
}

QString AdicionarLogSafeTrace(ui::TRichEdit* edit, const QString& texto, ui::TColor cor) {
    // The control is used without a null test, so the caller must pass an existing one.
    edit->AddLogLine(texto, cor);
    return texto;
}

}  // namespace freight
