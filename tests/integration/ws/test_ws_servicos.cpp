// The SOAP proxies generated from the description files of src/integration/ws: the
// descriptor tables counted against what the services declare; the names spelt on purpose
// found letter for letter; every record type, through its typed class, written new (only
// its required members) and with every member set (in the listed order, read back equal);
// requests byte for byte against golden files and checked namespace by namespace; replies
// decoded from a loopback fake.

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QProcess>

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <set>
#include <string>
#include <vector>

#include "tests/support/FakeHttpServer.h"
#include "ws/ATMWebSvrPortType.h"
#include "ws/ICTe.h"
#include "ws/IMDFe.h"
#include "ws/INFe.h"
#include "ws/ITZV.h"
#include "ws/ITZVCep.h"
#include "ws/InvoiceCareServicesSoap.h"
#include "ws/SiviraFullWebServiceSoap.h"
#include "ws/VisiLog_Rotas_PRO_WSSoap.h"
#include "ws/WSTransacional.h"

using net::soap::MemberDescriptor;
using net::soap::TypeDescriptor;
using net::soap::Value;
using net::soap::XmlElement;
using testsupport::FakeHttpServer;
using testsupport::ScriptedReply;
using Papel = ws::Registro::Papel;

namespace {

const QString kXsi = QStringLiteral("http://www.w3.org/2001/XMLSchema-instance");
const QString kEnv = QString::fromLatin1(net::soap::kEnvelopeNamespace);
const QString kContratos = QStringLiteral("http://schemas.datacontract.org/2004/07/");
const QString kServico = QStringLiteral("http://tempuri.org/");

// Has to stay above the constant that puts it in the environment: objects at namespace scope in
// one source file are initialised from top to bottom, and that initialiser reads this string.
const QString kPamCard = QStringLiteral("http://pamcard.teste/ws/");

// The freight-payment namespace has no default: the installation gives it, before the
// tables are built.
const bool kPamCardConfigurado = qputenv("ORBEX_WS_PAMCARD_NAMESPACE", kPamCard.toUtf8());

QString ns(const char* curto) { return kContratos + QString::fromLatin1(curto); }

// The tests that walk over the services take them from here, so a new service is covered by the
// element counts and the two write tests once it is added to this list. The pointers are compared
// by address elsewhere, which works because registro() gives the same object at each call.
std::vector<const ws::Registro*> registros() {
    return {&ws::ICargas::registro(),
            &ws::INFe::registro(),
            &ws::ICTe::registro(),
            &ws::IMDFe::registro(),
            &ws::InvoiceCareServicesSoap::registro(),
            &ws::ITZV::registro(),
            &ws::VisiLog_Rotas_PRO_WSSoap::registro(),
            &ws::WSTransacional::registro(),
            &ws::ITZVCep::registro(),
            &ws::ATMWebSvrPortType::registro(),
            &ws::SiviraFullWebServiceSoap::registro()};
}

// Namespace and name are both needed, since one XML name can occur in several namespaces, as
// ArrayOfNotaFiscal does. The result points into the registry's own list and is null when nothing
// matches, so callers check it before use.
const ws::Registro::Tipo* procura(const ws::Registro& r, const QString& namespaceUri, const QString& nome) {
    for (const ws::Registro::Tipo& t : r.tipos)
        if (t.descritor->namespaceUri == namespaceUri && t.descritor->name == nome) return &t;
    return nullptr;
}

// ---- Counts -------------------------------------------------------------------------------

TEST(ContagensDosServicos, DescritoresContamOQueOsServicosDeclaram) {
    // One expected count: how many types of the registry have this role and this group. An empty
    // group selects the types that carry no group name.
    struct Caso {
        const ws::Registro* registro;
        const char* grupo;
        Papel papel;
        std::size_t esperado;
    };
    const ws::Registro& cargas = ws::ICargas::registro();
    const ws::Registro& nfe = ws::INFe::registro();
    const ws::Registro& cte = ws::ICTe::registro();
    const ws::Registro& mdfe = ws::IMDFe::registro();
    // These numbers are written by hand from the descriptions. A type added to or taken from a
    // description changes its count here, and for a contract or an envelope it may change the
    // element subtypes counted further down as well.
    const std::vector<Caso> casos = {
        {&cargas, "registros", Papel::Contrato, 114}, {&cargas, "registros", Papel::Enumeracao, 91},
        {&cargas, "partes", Papel::Contrato, 61},     {&cargas, "cargas", Papel::Contrato, 21},
        {&cargas, "envelopes", Papel::Envelope, 38},  {&nfe, "contratos", Papel::Contrato, 6},
        {&nfe, "enumeracoes", Papel::Enumeracao, 3},  {&nfe, "envelopes", Papel::Envelope, 9},
        {&cte, "contratos", Papel::Contrato, 20},     {&cte, "enumeracoes", Papel::Enumeracao, 10},
        {&cte, "envelopes", Papel::Envelope, 16},     {&mdfe, "contratos", Papel::Contrato, 5},
        {&mdfe, "enumeracoes", Papel::Enumeracao, 1}, {&mdfe, "envelopes", Papel::Envelope, 5},
        {&ws::ITZV::registro(), "", Papel::Contrato, 1},
        {&ws::WSTransacional::registro(), "", Papel::Contrato, 2},
        {&ws::WSTransacional::registro(), "", Papel::Lista, 1},
    };
    for (const Caso& c : casos) {
        std::size_t n = 0;
        // Implicit types are skipped, so the number is that of the types a description declares
        // itself. The group is compared too, because one role is spread over several groups: the
        // contracts of cargas are counted as 114, 61 and 21.
        for (const ws::Registro::Tipo& t : c.registro->tipos)
            if (!t.implicita && t.papel == c.papel && t.grupo == QLatin1String(c.grupo)) ++n;
        EXPECT_EQ(n, c.esperado) << c.registro->unidade.toStdString() << " " << c.grupo;
    }
    struct Operacoes {
        const ws::Registro* registro;
        std::size_t esperado;
    };
    const std::vector<Operacoes> operacoes = {{&cargas, 101},
                                              {&nfe, 34},
                                              {&cte, 42},
                                              {&mdfe, 11},
                                              {&ws::InvoiceCareServicesSoap::registro(), 2},
                                              {&ws::ITZV::registro(), 9},
                                              {&ws::VisiLog_Rotas_PRO_WSSoap::registro(), 3},
                                              {&ws::WSTransacional::registro(), 1}};
    for (const Operacoes& o : operacoes)
        EXPECT_EQ(o.registro->operacoes.size(), o.esperado) << o.registro->unidade.toStdString();
    // Every contract and envelope of the transport-management services has its element
    // subtype, of the same namespace and name; the other services' records have none.
    const std::set<const ws::Registro*> comElementos = {&cargas, &nfe, &cte, &mdfe};
    // The set holds addresses, so membership asks whether this is the very same registry object as
    // one of the four above.
    for (const ws::Registro* r : registros()) {
        // Unlike the count above, this one takes contracts and envelopes of all groups together
        // and does not leave out implicit ones, because the element subtypes are held against the
        // full list.
        std::size_t registrosDeclarados = 0;
        for (const ws::Registro::Tipo& t : r->tipos)
            if (t.papel == Papel::Contrato || t.papel == Papel::Envelope) ++registrosDeclarados;
        // A service outside the set must have exactly zero element subtypes, whatever number of
        // records it declares.
        EXPECT_EQ(r->elementos.size(), comElementos.count(r) ? registrosDeclarados : 0U) << r->unidade.toStdString();
    }
}

// ---- Names spelt on purpose ---------------------------------------------------------------

TEST(GrafiasDeliberadas, CadaNomeEstaOndeOServicoOPoe) {
    // One spelling to find and, where it matters, its place. The position is counted from zero in
    // the list that the other fields select: values of an enumeration, members of a record,
    // operations of a service or parameters of an operation.
    struct Caso {
        const ws::Registro* registro;
        const char* namespaceCurto;  // nullptr: an operation of the service
        const char* tipo;            // with no namespace: the operation ("" the service's operations)
        const char* nome;            // a member, a value, an operation or a parameter
        int posicao;                 // -1: anywhere; -2: last; else the index
    };
    const ws::Registro* cargas = &ws::ICargas::registro();
    const ws::Registro* cte = &ws::ICTe::registro();
    // The spellings are what the services put on the wire, so correcting one here or in a
    // description would make the names differ from theirs. Positions are given where order
    // matters: rotaSemFrete at 13 and situacao at 14, then tabelas as the last member.
    const std::vector<Caso> casos = {
        {cargas, "Davevadiva.Financeiro", "Justificativa", "CodigoIntegradao", -1},
        {cargas, "WebService.CargaCancelamento", "JustificativaCancelamento", "CodigoIntegradao", -1},
        {cargas, "WebService.Carga", "DadosTransporteMaritimo", "SegundaDataDeadLineDraf", -1},
        {cargas, "Davevadiva.Pedido", "RateioFreteProdutoComponentes", "ValorRateadoComponete", 2},
        {cargas, "Davevadiva.Carga", "TipoOperacao", "BloquearEmissaoDosDestinatario", 2},
        {cargas, "Davevadiva.Enumeradores", "SituacaoDigitalizacaoCanhoto", "AgAprovocao", 2},
        {cargas, "Davevadiva.Enumeradores", "TipoCalculoCargaFracionada", "MetroCubito", 2},
        {cargas, "Davevadiva.Enumeradores", "TipoPropostaMultimodal", "TAkePayCabotagem", 6},
        {cargas, "Davevadiva.Enumeradores", "TipoCobrancaMultimodal", "CTEAquaviario", 5},
        {cargas, "Davevadiva.Enumeradores", "StatusEXP", "EXPEXPParcialDistrib", 5},
        {cargas, "Davevadiva.Enumeradores", "TipoContaBanco", "Poupança", 2},
        {cargas, "Davevadiva.Enumeradores", "TipoEmbarcacao", "LançamentoDeLinhas", -1},
        {cargas, "Davevadiva.Frete", "FreteRota", "rotaSemFrete", 13},
        {cargas, "Davevadiva.Frete", "FreteRota", "situacao", 14},
        {cargas, "Davevadiva.Frete", "FreteRota", "tabelas", -2},
        {cargas, "WebService.Carga", "Protocolos", "protocoloIntegracaoPedido", -2},
        {cargas, "Davevadiva.Carga", "Motorista", "tipoMotorista", -2},
        {cargas, "Davevadiva.Pedido", "Produto", "CodigocEAN", -1},
        {cargas, "Davevadiva.Pedido", "Produto", "MetroCubito", -1},
        {cargas, "Davevadiva.Carga", "Container", "DencidadeProduto", -1},
        {cargas, "Davevadiva.NFe", "NotaFiscal", "DataHoraCriacaoEmbrcador", -1},
        {cargas, "Davevadiva.Documentos", "Documentacao", "EmailOperadorTrakingDocumentacao", -1},
        {cargas, "WebService.CTe", "CTe", "FlagIsendoContribuicoes", -1},
        {cargas, "WebService.CTe", "CTe", "InticativoRetencaoIss", -1},
        {cargas, "WebService.Carga", "Pedido", "ExecaoCap", -1},
        {cargas, "WebService.Carga", "CargaIntegracao", "ExecaoCab", -1},
        {cargas, nullptr, "", "AtualizarPLPeObejtoPostalCorreios", -1},
        {cargas, nullptr, "", "InformarSinitroAvariaCarga", -1},
        {cargas, nullptr, "AverbarCarga", "numeroOrgemServico", 4},
        {cte, "Davevadiva.Escrituracao", "RetornoIntegracaoPagamento", "ProtolocoIntegracao", -1},
        {cte, "Davevadiva.CTe", "DadosAverbacao", "NummeroBooking", -1},
        {cte, "Davevadiva.CTe", "DadosAverbacao", "tentativasIntegracao", -2},
        {cte, "WebService.CTe", "DadosDoMercante", "ChaveCte", 0},
        {cte, "Davevadiva.Enumeradores", "SituacaoFatura", "EmAntamento", 0},
        {cte, "Davevadiva.Enumeradores", "StatusTitulo", "Atrazada", 2},
        {&ws::IMDFe::registro(), "WebService.MDFe", "ProtocoloMDFeManual", "protocoloMDFeManual", 0},
        {&ws::INFe::registro(), nullptr, "", "IntegrarNotasFiscaisComAverbacaoeValePedagio", 8},
        {&ws::InvoiceCareServicesSoap::registro(), nullptr, "ObterListagemNFe", "Password", 1},
        {&ws::InvoiceCareServicesSoap::registro(), nullptr, "ObterListagemNFe", "PeriodoMesAno", 3},
        {&ws::VisiLog_Rotas_PRO_WSSoap::registro(), nullptr, "getRotasPer", "SeacAut", 0},
    };
    // Each case first gathers the candidate names in their declared order and then makes one
    // search, so the position checks below are the same for types, operations and parameters.
    for (const Caso& c : casos) {
        const QString nome = QString::fromUtf8(c.nome);
        std::vector<QString> nomes;
        // A null namespace leads to the operations. With an empty type the names are those of the
        // operations themselves; otherwise the type names an operation and the names are its
        // parameters, as for AverbarCarga, whose numeroOrgemServico stands at index 4.
        if (!c.namespaceCurto) {
            if (*c.tipo == '\0') {
                for (const auto* op : c.registro->operacoes) nomes.push_back(op->name);
            } else {
                for (const auto& p : c.registro->operacao(QString::fromLatin1(c.tipo)).parameters) nomes.push_back(p.name);
            }
        } else {
            // The short form drops Dominio.ObjetosDeValor. where the full name has it.
            const ws::Registro::Tipo* t = procura(*c.registro, ns("Dominio.ObjetosDeValor.") + QString::fromLatin1(c.namespaceCurto),
                                                  QString::fromLatin1(c.tipo));
            // The long form was tried first, so it wins if a type exists under both.
            // WebService.Carga, for instance, becomes Dominio.ObjetosDeValor.WebService.Carga and
            // is found at once; this second try uses the short name directly after the common
            // start.
            if (!t) t = procura(*c.registro, ns(c.namespaceCurto), QString::fromLatin1(c.tipo));
            // Stops the test before the null pointer would be used; the message names the type
            // that was not found.
            ASSERT_NE(t, nullptr) << c.tipo;
            // An enumeration keeps its names in values and a record keeps them in members, so the
            // list to search depends on the kind.
            if (t->descritor->kind == TypeDescriptor::Kind::Enumeration) {
                nomes = t->descritor->values;
            } else {
                for (const MemberDescriptor& m : t->descritor->members) nomes.push_back(m.name);
            }
        }
        const auto achado = std::find(nomes.begin(), nomes.end(), nome);
        // Without a match there is no position to speak of, so the test ends here and reports the
        // type and the name.
        ASSERT_NE(achado, nomes.end()) << c.tipo << " " << c.nome;
        const int posicao = static_cast<int>(achado - nomes.begin());
        // -2 asks for the last place, which survives the insertion of members earlier in the list.
        // The value -1 falls through both branches, so presence alone is enough for it.
        if (c.posicao == -2) {
            EXPECT_EQ(posicao, static_cast<int>(nomes.size()) - 1) << c.nome;
        } else if (c.posicao >= 0) {
            EXPECT_EQ(posicao, c.posicao) << c.nome;
        }
    }
    // The accented values travel in UTF-8 and their C++ identifiers are ASCII.
    EXPECT_EQ(ws::Davevadiva_Enumeradores::textoWire(ws::Davevadiva_Enumeradores::TipoContaBanco::Poupanca),
              QString::fromUtf8("Poupança"));
    // Starts from a defined value because the conversion reports success by its return and writes
    // the result through the reference. The assertion keeps the comparison below from reading a
    // value that was not converted.
    ws::Davevadiva_Enumeradores::TipoEmbarcacao e{};
    ASSERT_TRUE(ws::Davevadiva_Enumeradores::deTextoWire(QString::fromUtf8("LançamentoDeLinhas"), e));
    EXPECT_EQ(e, ws::Davevadiva_Enumeradores::TipoEmbarcacao::LancamentoDeLinhas);
}

// ---- Every type through its class ---------------------------------------------------------

// A value of every member set, as a reply would carry it: texts naming the member, a long
// beyond 32 bits, an exact decimal, a dateTime with offset, the enumeration's last value,
// two items in every list; nested records one level deep (deeper ones empty).
Value cheio(const TypeDescriptor& t, int profundidade);

// The texts are chosen to show loss. 5000000001 does not fit in 32 bits, whose unsigned maximum is
// 4294967295, and the decimal has 18 significant digits, more than a double is sure to keep, so a
// detour through either type would change the text. The 1.5 is exact in binary and comes back as
// written.
Value simples(const QString& xsdType, const QString& nome) {
    if (xsdType == QLatin1String("string")) return Value::of(QStringLiteral("texto de ") + nome);
    if (xsdType == QLatin1String("int")) return Value::of(QStringLiteral("-7"));
    if (xsdType == QLatin1String("long")) return Value::of(QStringLiteral("5000000001"));
    if (xsdType == QLatin1String("double")) return Value::of(QStringLiteral("1.5"));
    if (xsdType == QLatin1String("boolean")) return Value::of(QStringLiteral("true"));
    if (xsdType == QLatin1String("decimal")) return Value::of(QStringLiteral("123456789012.345678"));
    if (xsdType == QLatin1String("dateTime")) return Value::of(QStringLiteral("2026-12-19T10:20:30-03:00"));
    // Four bytes, beginning with two that are not printable; the escape ends before the z, which
    // is not a hexadecimal digit. Four is not a multiple of three, so the base64 form also needs
    // padding.
    if (xsdType == QLatin1String("base64Binary")) return Value::ofBytes(QByteArrayLiteral("\x01\x02zz"));
    // An anyType value has no type of its own in the descriptor, so the value itself has to say
    // that its text is an int.
    if (xsdType == QLatin1String("anyType")) {
        Value v = Value::of(QStringLiteral("42"));
        v.xsdType = QStringLiteral("int");
        return v;
    }
    // Reached by the types not named above, such as short and unsignedByte; the text 1 is valid
    // for both.
    return Value::of(QStringLiteral("1"));
}

// Chooses the value by the descriptor: no type means a simple value, otherwise the kind decides.
// It calls cheio for records and itself for lists, and cheio calls it back for each member.
Value item(const QString& xsdType, const TypeDescriptor* tipo, const QString& nome, int profundidade) {
    if (!tipo) return simples(xsdType, nome);
    // The last value differs from the first, the one an unset enumeration reads as, wherever there
    // are two or more. A value lost on the way therefore shows up in the comparison. The list of
    // values must not be empty.
    if (tipo->kind == TypeDescriptor::Kind::Enumeration) return Value::of(tipo->values.back());
    // The depth is what ends the recursion for records that contain themselves or each other: at
    // zero a record is a new, unfilled one instead of another full one.
    if (tipo->kind == TypeDescriptor::Kind::Record)
        return profundidade > 0 ? cheio(*tipo, profundidade - 1) : net::soap::newValue(*tipo);
    Value lista;
    // Two items, the number the write test expects for an unbounded list. The depth is passed on
    // unchanged, because a list is not a level of nesting; it drops only when a record is entered.
    for (int i = 0; i < 2; ++i) lista.items.push_back(item(tipo->itemXsdType, tipo->itemType, nome, profundidade));
    return lista;
}

// Appends one field for each member in descriptor order. A Value does not name its fields, so
// field i belongs to member i, and this order must not change.
Value cheio(const TypeDescriptor& t, int profundidade) {
    Value v;
    for (const MemberDescriptor& m : t.members) v.fields.push_back(item(m.xsdType, m.type, m.name, profundidade));
    return v;
}

// Where a difference lies, empty when none.
QString diferenca(const Value& a, const Value& b, const QString& onde) {
    // Returns at the first difference with the path to it. The path is built from positions: for a
    // record named Carga, "Carga.3[1]: nil" means field 3, item 1, where one side is nil and the
    // other is not.
    if (a.nil != b.nil) return onde + QStringLiteral(": nil");
    if (a.specified != b.specified) return onde + QStringLiteral(": specified");
    if (a.text != b.text) return onde + QStringLiteral(": ") + a.text + QStringLiteral(" / ") + b.text;
    // Has to come before the loops, which index b with the sizes of a. Unequal sizes are reported
    // as a difference and not read past the end.
    if (a.fields.size() != b.fields.size() || a.items.size() != b.items.size()) return onde + QStringLiteral(": tamanho");
    for (std::size_t i = 0; i < a.fields.size(); ++i)
        if (QString d = diferenca(a.fields[i], b.fields[i], onde + u'.' + QString::number(i)); !d.isEmpty()) return d;
    for (std::size_t i = 0; i < a.items.size(); ++i)
        if (QString d = diferenca(a.items[i], b.items[i], onde + u'[' + QString::number(i) + u']'); !d.isEmpty()) return d;
    return {};
}

// A record written as the one parameter of an operation, the request's bytes.
QByteArray escreve(const ws::Registro& r, const TypeDescriptor& t, const Value& v, net::soap::OperationDescriptor& op) {
    // Fills the caller's descriptor completely, so one object can be used for several calls in a
    // row. It keeps pointers to t, which therefore has to outlive it; the descriptors passed here
    // belong to the generated classes.
    op.name = QStringLiteral("Teste");
    op.parameters = {{QStringLiteral("registro"), QStringLiteral("string"), &t}};
    // The result has the same name and type as the parameter. That lets the caller hand the
    // written request to readReply with this same descriptor and get the record back as the
    // result.
    op.resultName = QStringLiteral("registro");
    op.resultType = &t;
    return net::soap::writeRequest(*r.servico, op, std::vector<Value>{v});
}

// Goes from Body to its first child, the operation, and to that one's first child, the parameter.
// Body and both children must exist. The reference points into the argument, so the envelope has
// to be a named object that lives as long as the result is used.
const XmlElement& parametro(const XmlElement& envelope) {
    return envelope.child(QStringLiteral("Body"))->children.front().children.front();
}

TEST(TiposDosServicos, NovoObjetoEscreveSoOsMembrosObrigatorios) {
    std::size_t registrosVistos = 0;
    for (const ws::Registro* r : registros())
        for (const ws::Registro::Tipo& t : r->tipos) {
            // Types without a factory for new objects are passed over; the counter below makes
            // sure that the test did not pass over everything.
            if (!t.novo) continue;
            ++registrosVistos;
            net::soap::OperationDescriptor op;
            const XmlElement envelope = net::soap::parseDocument(escreve(*r, *t.descritor, t.novo(), op));
            std::vector<QString> escritos, obrigatorios;
            // Two lists are compared as a whole, so the check covers an optional member written by
            // mistake, a required one left out and a wrong order. With members a, b optional and
            // c, the new object has to write a and c.
            for (const XmlElement& c : parametro(envelope).children) escritos.push_back(c.name);
            for (const MemberDescriptor& m : t.descritor->members)
                if (!m.optional) obrigatorios.push_back(m.name);
            EXPECT_EQ(escritos, obrigatorios) << t.descritor->name.toStdString();
        }
    // Without this the test would also succeed if no type had a factory and nothing had been
    // compared.
    EXPECT_GT(registrosVistos, 0U);
    // The booking contracts have only required members: a new one writes them all, a
    // contract member holding nothing as nil.
    const ws::WebService_Carga::BookingPortage novo;
    net::soap::OperationDescriptor op;
    const XmlElement envelope = net::soap::parseDocument(
        escreve(ws::ICargas::registro(), ws::WebService_Carga::BookingPortage::descritor(), novo.paraValor(), op));
    const XmlElement& booking = parametro(envelope);
    // The count is asserted first, because with no children the loop below would check nothing and
    // still succeed.
    ASSERT_EQ(booking.children.size(), 3U);
    for (const XmlElement& c : booking.children) EXPECT_TRUE(c.isNil()) << c.name.toStdString();
}

TEST(TiposDosServicos, TodosOsMembrosEscritosNaOrdemEEmSeuNamespaceVoltamIguais) {
    for (const ws::Registro* r : registros())
        for (const ws::Registro::Tipo& t : r->tipos) {
            // Types that have no round trip through a typed class are skipped.
            if (!t.viaClasse) continue;
            const TypeDescriptor& d = *t.descritor;
            SCOPED_TRACE(d.name.toStdString() + " " + d.namespaceUri.toStdString());
            // Depth 1: the records directly inside d are filled, and the records inside those are
            // new ones. A record in a list counts the same way, since the list does not use up a
            // level.
            const Value original = cheio(d, 1);
            // Through the typed class: read into an object and written back from it.
            const Value viaClasse = t.viaClasse(original);
            // Ends the test at the first type that loses something in its class, because the steps
            // below write out viaClasse and would repeat the same difference in less clear forms.
            ASSERT_EQ(diferenca(original, viaClasse, d.name), QString());
            net::soap::OperationDescriptor op;
            const QByteArray xml = escreve(*r, d, viaClasse, op);
            const XmlElement envelope = net::soap::parseDocument(xml);
            const XmlElement& e = parametro(envelope);
            // Members in no namespace in RPC style and where unqualified; an unbounded list
            // one element per item.
            const bool rpc = r->servico->binding == net::soap::Binding::RpcEncoded;
            // Runs over the written elements while the outer loop runs over the members, as the
            // two counts differ when a list has no wrapper. With members a, an unbounded b and c,
            // the elements are a, b, b, c, and i ends at 4.
            std::size_t i = 0;
            for (const MemberDescriptor& m : d.members) {
                // The 2 has to agree with the number of items that item() puts in a list. A list
                // that is not unbounded has one element that holds its items, so it counts once.
                const std::size_t vezes = m.unbounded ? 2 : 1;
                for (std::size_t k = 0; k < vezes; ++k, ++i) {
                    // Stops before e.children[i] would be read past the end, and names the member
                    // whose element is not there.
                    ASSERT_LT(i, e.children.size()) << m.name.toStdString();
                    EXPECT_EQ(e.children[i].name, m.name);
                    EXPECT_EQ(e.children[i].namespaceUri, m.unqualified || rpc ? QString() : d.namespaceUri) << m.name.toStdString();
                }
            }
            // The loops check that enough elements were written; this line checks that there are
            // no more than the members call for.
            EXPECT_EQ(i, e.children.size());
            // The request read as a reply: the parameter's element is the result.
            net::HttpResponse resposta;
            // A reply built by hand, without a server: the reader is given a status and the bytes
            // just written.
            resposta.status = 200;
            resposta.body = xml.toStdString();
            // Works on a request because escreve gave the result the parameter's name and type, so
            // the reader finds the record where it looks for a result.
            const net::soap::Reply lido = net::soap::readReply(*r->servico, op, resposta);
            ASSERT_TRUE(lido.result.has_value());
            // The value read back goes through the typed class once more before it is compared, so
            // writer, reader and class are all held against the value the test began with.
            EXPECT_EQ(diferenca(original, t.viaClasse(*lido.result), d.name), QString());
        }
}

// ---- Requests -----------------------------------------------------------------------------

std::string golden(const char* nome) {
    // Like the binary read of the postal-code test, this keeps the bytes as stored. When the file
    // cannot be opened the returned text holds its name, so the failed comparison tells which file
    // to look for.
    QFile f(QStringLiteral(ORBEX_SOURCE_DIR "/tests/integration/ws/golden/") + QString::fromLatin1(nome));
    if (!f.open(QIODevice::ReadOnly)) return "(sem o arquivo " + std::string(nome) + ")";
    return f.readAll().toStdString();
}

// Holds copies of the request's text, because the server that recorded it is gone when chama
// returns.
struct Chamada {
    std::string corpo;
    std::string acao;
};

// One call of the proxy against a fake answering `resposta`; what the fake received.
template <class Proxy>
Chamada chama(const std::function<void(const Proxy&)>& chamada, const std::string& resposta = {}) {
    // A server for each call, so the requests counted below belong to this call alone. The Proxy
    // type is named by the caller, since it cannot be deduced from a lambda; once it is named, the
    // lambda converts to the function type.
    FakeHttpServer servidor;
    ScriptedReply r;
    r.contentType = "text/xml; charset=utf-8";
    // The standard answer is a well-formed envelope with one empty element. It lets the tests that
    // look at requests finish their call without writing a reply for the operation.
    r.body = resposta.empty() ? "<s:Envelope xmlns:s=\"http://schemas.xmlsoap.org/soap/envelope/\"><s:Body><R/></s:Body></s:Envelope>"
                              : resposta;
    servidor.setDefaultReply(r);
    net::soap::Endpoint e;
    e.url = servidor.url("/servico");
    // The proxy is a temporary that lives until the call has returned. An exception from the call
    // leaves this function at once, the server being destroyed on the way, and the tests for
    // faults rely on its reaching them.
    chamada(Proxy(e));
    const auto pedidos = servidor.requests();
    // Anything but one request is turned into a text such as "(0 pedidos)". It matches no golden
    // file, so the count appears in the failure message and pedidos[0] is not read from an empty
    // list.
    if (pedidos.size() != 1) return {"(" + std::to_string(pedidos.size()) + " pedidos)", {}};
    return {pedidos[0].body, pedidos[0].header("SOAPAction")};
}

TEST(PedidosDosServicos, BatemComOsArquivosDeReferencia) {
    namespace C = ws::WebService_Carga;
    // The call is stored as a function and made inside the loop, so it runs under the trace that
    // names its file and not while the table is being built.
    struct Caso {
        const char* arquivo;
        std::string acao;  // the SOAPAction header as sent
        std::function<Chamada()> chamada;
    };
    const std::string cargas = "\"" + kServico.toStdString() + "ICargas/";
    const std::string nfe = "\"" + kServico.toStdString() + "INFe/";
    // The form of the action depends on the service: ICargas and INFe have the interface name
    // before the operation, the two services tested after them have the operation directly after
    // the namespace, and WSTransacional sends an empty action, which is still a pair of quotation
    // marks.
    const std::vector<Caso> casos = {
        {"cargas_sem_parametros.xml", cargas + "BuscarCargasPorTransportador\"",
         [] { return chama<ws::ICargas>([](const ws::ICargas& p) { p.BuscarCargasPorTransportador(); }); }},
        {"cargas_faixa_temperatura_nula.xml", cargas + "AtualizarFaixaTemperatura\"",
         [] {
             // Three arguments without a value after one with a value: the golden file fixes how
             // an absent argument is written between or after others.
             return chama<ws::ICargas>([](const ws::ICargas& p) {
                 p.AtualizarFaixaTemperatura(QStringLiteral("FX1"), std::nullopt, std::nullopt, std::nullopt);
             });
         }},
        {"cargas_booking.xml", cargas + "RecebimentoBooking\"",
         [] {
             return chama<ws::ICargas>([](const ws::ICargas& p) {
                 C::Booking b;
                 // The nested records are owned by unique_ptr and are built from the outside in.
                 // After the move portage is empty, so its members have to be set before that
                 // line.
                 auto portage = std::make_unique<C::BookingPortage>();
                 portage->CargoDetails = std::make_unique<C::BookingPortageCargoDetails>();
                 portage->CargoDetails->TotalNumberOfPackages = 12;
                 b.Portage = std::move(portage);
                 b.ClientReference = QStringLiteral("CLI-1");
                 // Passes the address of a local object; the record stays owned by the caller and
                 // has to live until the call returns.
                 p.RecebimentoBooking(&b);
             });
         }},
        {"cargas_protocolos.xml", cargas + "ConfirmarFrete\"",
         [] {
             return chama<ws::ICargas>([](const ws::ICargas& p) {
                 C::Protocolos pr;
                 // Set in the reverse of the written order: the table of spellings has
                 // protocoloIntegracaoPedido as the last member. The file therefore shows the
                 // descriptor's order and not that of the setters. The second value is an explicit
                 // zero.
                 pr.setprotocoloIntegracaoPedido(77);
                 pr.setprotocoloIntegracaoCarga(0);
                 p.ConfirmarFrete(&pr);
             });
         }},
        {"cargas_averbar.xml", cargas + "AverbarCarga\"",
         [] {
             return chama<ws::ICargas>([](const ws::ICargas& p) {
                 // The arguments follow the declared parameters by position: OS-9 is the fifth,
                 // index 4, the place the spelling table gives to numeroOrgemServico. The amount
                 // is a text, so 1500.25 is sent without passing through a binary fraction.
                 p.AverbarCarga(1, 0, std::nullopt, 3, QStringLiteral("OS-9"), ws::Dominio_Enumeradores::FormaAverbacaoCTE::Provisoria,
                                QStringLiteral("1500.25"));
             });
         }},
        {"cargas_agrupar.xml", cargas + "AgruparCargas\"",
         [] {
             return chama<ws::ICargas>([](const ws::ICargas& p) {
                 // Includes a zero and a negative number, so the file also fixes how items with
                 // these values are written.
                 const std::vector<qint32> protocolos{5, 0, -2};
                 p.AgruparCargas(&protocolos);
             });
         }},
        {"nfe_stream_body.xml", nfe + "EnviarArquivoXMLNFe\"",
         [] { return chama<ws::INFe>([](const ws::INFe& p) { p.EnviarArquivoXMLNFe(QByteArrayLiteral("<NFe>\xc3\xa7</NFe>")); }); }},
        {"nfe_averbacao_vale_pedagio.xml", nfe + "IntegrarNotasFiscaisComAverbacaoeValePedagio\"",
         [] {
             return chama<ws::INFe>([](const ws::INFe& p) {
                 // The list owns its records through unique_ptr, so it is filled in place and
                 // handed over by address instead of being copied.
                 std::vector<std::unique_ptr<ws::Davevadiva_NFe::TokenNF>> tokens;
                 tokens.push_back(std::make_unique<ws::Davevadiva_NFe::TokenNF>());
                 tokens.back()->setToken(QStringLiteral("T1"));
                 ws::MDFe::ValePedagio vale;
                 vale.setNumeroComprovante(QStringLiteral("VP-1"));
                 vale.setTipoCompra(ws::Dominio_Enumeradores::TipoCompraValePedagio::Tag);
                 vale.setValorValePedagio(QStringLiteral("35.10"));
                 // The first and third arguments are null pointers, so the file shows how absent
                 // arguments are written next to a list and a record that are present.
                 p.IntegrarNotasFiscaisComAverbacaoeValePedagio(nullptr, &tokens, nullptr, &vale);
             });
         }},
        {"invoicecare_dados.xml", "\"" + kServico.toStdString() + "ObterDadosNFe\"",
         [] {
             return chama<ws::InvoiceCareServicesSoap>([](const ws::InvoiceCareServicesSoap& p) {
                 p.ObterDadosNFe(QStringLiteral("usuario"), QStringLiteral("senha"), QStringLiteral("3526"));
             });
         }},
        {"visilog_rotas.xml", "\"" + kServico.toStdString() + "getRotas\"",
         [] {
             return chama<ws::VisiLog_Rotas_PRO_WSSoap>([](const ws::VisiLog_Rotas_PRO_WSSoap& p) {
                 p.getRotas(QStringLiteral("aut"), QStringLiteral("L1"), QStringLiteral("A"), std::nullopt, QStringLiteral("2026-12-19"));
             });
         }},
        {"pamcard_execute.xml", "\"\"",
         [] {
             return chama<ws::WSTransacional>([](const ws::WSTransacional& p) {
                 ws::PamCard::requestTO pedido;
                 pedido.setcontext(QStringLiteral("FindFreight"));
                 // responseTO is the list type of fieldTO and also serves for the fields of a
                 // request, despite its name.
                 ws::PamCard::responseTO campos;
                 for (const char* chave : {"viagem.id", "viagem.cpf"}) {
                     campos.push_back(std::make_unique<ws::PamCard::fieldTO>());
                     campos.back()->setkey(QString::fromLatin1(chave));
                     campos.back()->setvalue(QStringLiteral("1"));
                 }
                 // The move is required: the list holds unique_ptr items and cannot be copied.
                 // After it campos must not be used as if it still had its two entries.
                 pedido.setfields(std::move(campos));
                 p.execute(&pedido);
             });
         }},
        {"pamcard_sem_campos.xml", "\"\"",
         [] {
             return chama<ws::WSTransacional>([](const ws::WSTransacional& p) {
                 ws::PamCard::requestTO pedido;
                 // The context is set, though with an empty text, while the fields are not set at
                 // all. The file fixes the difference between a member that was given and one that
                 // was not.
                 pedido.setcontext(QString());
                 p.execute(&pedido);
             });
         }},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.arquivo);
        const Chamada recebida = c.chamada();
        // The comparison is byte for byte, so a change of prefix, of attribute order or of white
        // space in the writer shows up here, even when the XML would mean the same.
        EXPECT_EQ(recebida.corpo, golden(c.arquivo));
        EXPECT_EQ(recebida.acao, c.acao);
    }
}

// The in-house server's record writes every member, an empty one too (RPC style, no
// namespace, each with its xsi:type).
TEST(PedidosDosServicos, RegistroDoServidorDFeEscreveTodosOsMembros) {
    ws::U_TZV::NFeStruct nota;
    // Two members are given a value and the rest keep their defaults; the count of 14 below shows
    // that those are written as well.
    nota.chave = QStringLiteral("3526");
    nota.nnf = 12;
    net::soap::OperationDescriptor op;
    const QByteArray xml = escreve(ws::ITZV::registro(), ws::U_TZV::NFeStruct::descritor(), nota.paraValor(), op);
    EXPECT_EQ(xml.toStdString(), golden("dfe_nfestruct.xml"));
    const XmlElement envelope = net::soap::parseDocument(xml);
    const XmlElement& e = parametro(envelope);
    ASSERT_EQ(e.children.size(), 14U);
    EXPECT_EQ(e.children.back().name, QStringLiteral("email"));
    EXPECT_EQ(e.children.back().text, QString());
    // The attribute is found by the instance namespace and its local name, while its value keeps
    // the xsd prefix, as it is plain text to the parser.
    EXPECT_EQ(e.children.back().attribute(QStringLiteral("type"), kXsi), QStringLiteral("xsd:string"));
}

// The freight payment: execute under a prefix, arg0 and its members in no namespace, the
// fields inline.
TEST(PedidosDosServicos, PagamentoDeFreteSemNamespaceNosMembros) {
    const Chamada c = chama<ws::WSTransacional>([](const ws::WSTransacional& p) {
        ws::PamCard::requestTO pedido;
        ws::PamCard::responseTO campos;
        campos.push_back(std::make_unique<ws::PamCard::fieldTO>());
        campos.back()->setkey(QStringLiteral("k"));
        pedido.setfields(std::move(campos));
        p.execute(&pedido);
    });
    const XmlElement envelope = net::soap::parseText(QString::fromStdString(c.corpo));
    // Refers into envelope, which is why the parsed document is kept in a named object for the
    // whole test.
    const XmlElement& op = envelope.child(QStringLiteral("Body"))->children.front();
    EXPECT_EQ(op.namespaceUri, kPamCard);
    EXPECT_EQ(op.name, QStringLiteral("execute"));
    const XmlElement& arg0 = op.children.front();
    EXPECT_EQ(arg0.name, QStringLiteral("arg0"));
    EXPECT_EQ(arg0.namespaceUri, QString());
    // The context was not set and so is absent; the fields element is the single child. Its own
    // count below is one for the same reason, since the value of the field was left out.
    ASSERT_EQ(arg0.children.size(), 1U);
    EXPECT_EQ(arg0.children[0].name, QStringLiteral("fields"));
    EXPECT_EQ(arg0.children[0].namespaceUri, QString());
    ASSERT_EQ(arg0.children[0].children.size(), 1U);
    EXPECT_EQ(arg0.children[0].children[0].name, QStringLiteral("key"));
    EXPECT_EQ(arg0.children[0].children[0].namespaceUri, QString());
    // The searched text has the equals sign directly after xmlns, so a declaration with a prefix,
    // such as xmlns:a="...", does not match. What remains is the default form, which would draw
    // the unprefixed members into a namespace.
    EXPECT_EQ(c.corpo.find("xmlns=\""), std::string::npos) << "no default namespace";
}

// The trip-monitoring service sets the nil flag member by member (nil=marked): its texts
// and lists optional and never nil, its numbers and dates required, nil only where marked;
// no parameter may be nil, and a nil one is refused before anything is sent.
TEST(PedidosDosServicos, MonitoramentoSoOMarcadoPodeSerNulo) {
    // Holds the descriptor by reference, which is possible because descritor() refers to a lasting
    // object. The two flags are separate: optional says that the element may be left out, nillable
    // that it may be written as nil.
    struct Caso {
        const TypeDescriptor& tipo;
        const char* membro;
        const char* xsd;  // "" for a list
        bool optional, nillable;
    };
    namespace S = ws::SiviraFull;
    const std::vector<Caso> casos = {
        {S::Viagem::descritor(), "Identificador", "string", true, false},
        {S::Viagem::descritor(), "IdCliente", "int", false, true},
        {S::Viagem::descritor(), "QtdCaixas", "int", false, false},
        {S::Viagem::descritor(), "PossuiOrdemEspecial", "boolean", false, false},
        {S::Viagem::descritor(), "InicioPreFrio", "dateTime", false, true},
        {S::Viagem::descritor(), "Entregas", "", true, false},
        {S::Entrega::descritor(), "Sequencia", "short", false, false},
        {S::NotaFiscal::descritor(), "Peso", "decimal", false, true},
        {S::NotaFiscal::descritor(), "Itens", "", true, false},
        {S::Item::descritor(), "Sequencia", "unsignedByte", false, false},
        {S::Item::descritor(), "ValidoAte", "dateTime", false, true},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.tipo.name.toStdString() + "." + c.membro);
        // Members are searched by name, so adding one elsewhere in the record does not disturb
        // these cases.
        const auto m = std::find_if(c.tipo.members.begin(), c.tipo.members.end(),
                                    [&c](const MemberDescriptor& x) { return x.name == QLatin1String(c.membro); });
        ASSERT_NE(m, c.tipo.members.end());
        // A case without a simple type stands for a list, which is recognised by its type
        // descriptor being of the kind Array.
        if (*c.xsd) EXPECT_EQ(m->xsdType, QLatin1String(c.xsd));
        else EXPECT_TRUE(m->type != nullptr && m->type->kind == TypeDescriptor::Kind::Array);
        EXPECT_EQ(m->optional, c.optional);
        EXPECT_EQ(m->nillable, c.nillable);
    }
    for (const auto* op : ws::SiviraFullWebServiceSoap::registro().operacoes)
        for (const auto& p : op->parameters) EXPECT_FALSE(p.nillable) << op->name.toStdString() << " " << p.name.toStdString();
    FakeHttpServer servidor;
    net::soap::Endpoint e;
    e.url = servidor.url("/sivirafull/Service.asmx");
    // The second argument is absent. The proxy has to refuse it itself, and the empty list of
    // requests afterwards shows that the refusal came before the connection was used.
    EXPECT_THROW(ws::SiviraFullWebServiceSoap(e).CancelarViagem(QStringLiteral("login"), std::nullopt, 7, QStringLiteral("1"),
                                                                 QStringLiteral("2"), QStringLiteral("3")),
                 std::invalid_argument);
    EXPECT_TRUE(servidor.requests().empty());
}

// The same rules whatever the prefixes: each element's namespace and name. The CT-e
// part's quantity carries an enumeration and a contract of one XML name, each in its own
// namespace.
TEST(PedidosDosServicos, NamespacesDosElementos) {
    ws::Davevadiva_CTe::QuantidadeCarga q;
    q.setUnidade(ws::Dominio_Enumeradores::UnidadeMedida::KG);
    // The contract is owned by unique_ptr and moved into its member, so its code is set first. The
    // enumeration next to it is a plain value.
    auto u = std::make_unique<ws::Davevadiva_CTe::UnidadeMedida>();
    u->setCodigo(3);
    q.setUnidadeMedida(std::move(u));
    net::soap::OperationDescriptor op;
    const QByteArray xml = escreve(ws::ICargas::registro(), ws::Davevadiva_CTe::QuantidadeCarga::descritor(), q.paraValor(), op);
    EXPECT_EQ(xml.toStdString(), golden("cargas_quantidade_carga.xml"));
    const XmlElement envelope = net::soap::parseDocument(xml);
    const XmlElement& operacao = envelope.child(QStringLiteral("Body"))->children.front();
    EXPECT_EQ(operacao.namespaceUri, kServico);
    const XmlElement& e = parametro(envelope);
    EXPECT_EQ(e.namespaceUri, kServico);
    ASSERT_EQ(e.children.size(), 2U);
    EXPECT_EQ(e.children[0].name, QStringLiteral("Unidade"));
    EXPECT_EQ(e.children[0].text, QStringLiteral("KG"));
    // The element of a member takes the namespace of the record that declares the member, even
    // when the member's type, here an enumeration, comes from elsewhere.
    EXPECT_EQ(e.children[0].namespaceUri, ns("Dominio.ObjetosDeValor.Davevadiva.CTe"));
    EXPECT_EQ(e.children[1].name, QStringLiteral("UnidadeMedida"));
    ASSERT_EQ(e.children[1].children.size(), 1U);
    EXPECT_EQ(e.children[1].children[0].name, QStringLiteral("Codigo"));
    EXPECT_EQ(e.children[1].children[0].namespaceUri, ns("Dominio.ObjetosDeValor.Davevadiva.CTe"));

    // A booking writes every member in its order, in its namespace.
    ws::WebService_Carga::Booking b;
    // Using op a second time is possible because escreve replaces its name, parameters and result
    // on each call. The earlier document was already written and parsed, so it is not affected.
    const XmlElement booking = net::soap::parseDocument(escreve(ws::ICargas::registro(), ws::WebService_Carga::Booking::descritor(),
                                                                b.paraValor(), op));
    std::vector<QString> nomes;
    for (const XmlElement& c : parametro(booking).children) {
        nomes.push_back(c.name);
        EXPECT_EQ(c.namespaceUri, ns("Dominio.ObjetosDeValor.WebService.Carga"));
    }
    const std::vector<QString> esperados = {QStringLiteral("ProtocolReferenceIntegration"), QStringLiteral("ClientReference"),
                                            QStringLiteral("Reference"), QStringLiteral("ModeOfTransport"),
                                            QStringLiteral("TypeOfTransport"), QStringLiteral("Status"),
                                            QStringLiteral("Portage"), QStringLiteral("Container")};
    EXPECT_EQ(nomes, esperados);
}

// ---- Replies ------------------------------------------------------------------------------

std::string resposta(const char* operacao, const std::string& resultado) {
    // The wrapper sets a default namespace, so an unprefixed result element inside it belongs to
    // the service namespace as the reader expects. The prefix i is declared for nil marks, while
    // contract prefixes such as a and b have to be declared in resultado. The result is inserted
    // without escaping.
    return std::string("<?xml version=\"1.0\" encoding=\"utf-8\"?><s:Envelope xmlns:s=\"http://schemas.xmlsoap.org/soap/envelope/\" "
                       "xmlns:i=\"http://www.w3.org/2001/XMLSchema-instance\"><s:Body><") +
           operacao + "Response xmlns=\"http://tempuri.org/\">" + resultado + "</" + operacao + "Response></s:Body></s:Envelope>";
}

TEST(RespostasDosServicos, DecodificadasPeloTipoDeclarado) {
    const std::string c = "http://schemas.datacontract.org/2004/07/";
    // Two Carga contracts of two namespaces.
    std::unique_ptr<ws::ZEV_WebService::RetornoOfCargaVQbIXuKl> completa;
    // The function given to chama returns nothing, so the decoded reply leaves through the
    // captured variable.
    chama<ws::ICargas>([&completa](const ws::ICargas& p) { completa = p.BuscarCargaPorTransportador(9); },
                       resposta("BuscarCargaPorTransportador",
                                "<BuscarCargaPorTransportadorResult xmlns:a=\"" + c + "ZEV.WebService\"><a:Objeto xmlns:b=\"" + c +
                                    "Dominio.ObjetosDeValor.WebService.Carga\"><b:NumeroCarga>C-1</b:NumeroCarga></a:Objeto>"
                                    "<a:Status>true</a:Status></BuscarCargaPorTransportadorResult>"));
    ASSERT_NE(completa, nullptr);
    ASSERT_NE(completa->Objeto(), nullptr);
    EXPECT_EQ(completa->Objeto()->NumeroCarga(), QStringLiteral("C-1"));
    EXPECT_TRUE(completa->Status());
    // Mensagem was not in the reply. An absent member stays marked as unspecified, which tells it
    // apart from one that arrived empty.
    EXPECT_FALSE(completa->Mensagem_Specified());

    std::unique_ptr<ws::ZEV_WebService::RetornoOfCargapqvO6z3K> resumo;
    chama<ws::ICargas>([&resumo](const ws::ICargas& p) { resumo = p.BuscarResumoCargaPorCodigosIntegracao(nullptr); },
                       resposta("BuscarResumoCargaPorCodigosIntegracao",
                                "<BuscarResumoCargaPorCodigosIntegracaoResult xmlns:a=\"" + c + "ZEV.WebService\"><a:Objeto xmlns:b=\"" +
                                    c + "Dominio.ObjetosDeValor.WebService.Carga.Resumo\"><b:Pedidos><b:Pedido><b:CTe><b:Documento><b:ChaveCTe>K1"
                                        "</b:ChaveCTe></b:Documento><b:Documento/></b:CTe></b:Pedido></b:Pedidos></a:Objeto></BuscarResumoCargaPorCodigosIntegracaoResult>"));
    ASSERT_NE(resumo, nullptr);
    ASSERT_NE(resumo->Objeto(), nullptr);
    // Refers to an object owned by resumo, which must stay alive while carga is used.
    const ws::WebService_Carga_Resumo::Carga& carga = *resumo->Objeto();
    ASSERT_EQ(carga.Pedidos().size(), 1U);
    const auto& documentos = carga.Pedidos()[0]->CTe();
    // The second Documento is an empty element, yet it counts as an item. Dropping it would
    // shorten the list, so the next lines can check that the record exists and has nothing
    // specified.
    ASSERT_EQ(documentos.size(), 2U);
    EXPECT_EQ(documentos[0]->ChaveCTe(), QStringLiteral("K1"));
    EXPECT_FALSE(documentos[1]->ChaveCTe_Specified());
    EXPECT_FALSE(carga.Pedidos()[0]->NFSe_Specified());

    // A missing and a nil result: no envelope, no error.
    for (const std::string& corpo : {std::string(), std::string("<BuscarCargaPorTransportadorResult i:nil=\"true\"/>")}) {
        // Starts with an object on purpose: a pointer that was null from the beginning would pass
        // the check even if the call had assigned nothing.
        std::unique_ptr<ws::ZEV_WebService::RetornoOfCargaVQbIXuKl> nenhum = std::make_unique<ws::ZEV_WebService::RetornoOfCargaVQbIXuKl>();
        chama<ws::ICargas>([&nenhum](const ws::ICargas& p) { nenhum = p.BuscarCargaPorTransportador(1); },
                           resposta("BuscarCargaPorTransportador", corpo));
        EXPECT_EQ(nenhum, nullptr) << corpo;
    }

    // An enumeration result without Objeto: unspecified, its first value.
    std::unique_ptr<ws::ZEV_WebService::RetornoOfRetornoSolicitacaoCancelamentoTRAZTvlX> cancelamento;
    chama<ws::ICargas>([&cancelamento](const ws::ICargas& p) { cancelamento = p.SolicitarCancelamentoDaCarga(4, QStringLiteral("m"), std::nullopt); },
                       resposta("SolicitarCancelamentoDaCarga", "<SolicitarCancelamentoDaCargaResult xmlns:a=\"" + c +
                                                                     "ZEV.WebService\"><a:Status>false</a:Status></SolicitarCancelamentoDaCargaResult>"));
    ASSERT_NE(cancelamento, nullptr);
    // An enumeration has no empty state, so an absent one reads as its first value. The specified
    // mark is the one way to tell this from a reply that really said Cancelada.
    EXPECT_FALSE(cancelamento->Objeto_Specified());
    EXPECT_EQ(cancelamento->Objeto(), ws::Davevadiva_Enumeradores::RetornoSolicitacaoCancelamento::Cancelada);
    EXPECT_TRUE(cancelamento->Status_Specified());

    // A fault ends the call with its error.
    try {
        chama<ws::ICargas>([](const ws::ICargas& p) { p.FecharCarga(1); },
                           "<s:Envelope xmlns:s=\"http://schemas.xmlsoap.org/soap/envelope/\"><s:Body><s:Fault><faultcode>s:Client</faultcode>"
                           "<faultstring>Carga inexistente</faultstring></s:Fault></s:Body></s:Envelope>");
        // Records a failure if the call returned normally. The exception leaves chama before it
        // reads the recorded requests, so nothing about the request can be checked here.
        ADD_FAILURE() << "a fault was taken for an answer";
    } catch (const net::soap::SoapError& e) {
        EXPECT_EQ(e.kind(), net::soap::SoapError::Kind::Fault);
        EXPECT_EQ(e.faultString(), QStringLiteral("Carga inexistente"));
    }
}

TEST(RespostasDosServicos, ListasHomonimasEnumeracaoParametrosDeSaidaEPagamento) {
    const std::string c = "http://schemas.datacontract.org/2004/07/";
    // Two ArrayOfNotaFiscal, told apart by namespace: the NF-e page's items and the
    // notes of a cargo order.
    // (Both lists are the cargo service's, whose contracts the NF-e service shares.)
    const TypeDescriptor& daNFe = ws::ICargas::registro().tipo(ns("Dominio.ObjetosDeValor.Davevadiva.NFe"), QStringLiteral("ArrayOfNotaFiscal"));
    const TypeDescriptor& daCarga =
        ws::ICargas::registro().tipo(ns("Dominio.ObjetosDeValor.WebService.Carga"), QStringLiteral("ArrayOfNotaFiscal"));
    // Compares addresses and not names, because the two item types share the name NotaFiscal. It
    // depends on descritor() referring to one object for each type.
    EXPECT_EQ(daNFe.itemType, &ws::Davevadiva_NFe::NotaFiscal::descritor());
    EXPECT_EQ(daCarga.itemType, &ws::WebService_Carga::NotaFiscal::descritor());
    std::unique_ptr<ws::ZEV_WebService::RetornoOfPaginacaoOfNotaFiscal6G1AQy_Sx51p1vPsU> pagina;
    chama<ws::INFe>([&pagina](const ws::INFe& p) { pagina = p.BuscarNotasFiscaisVinculadas(1, 2, std::nullopt, 0, 50); },
                    resposta("BuscarNotasFiscaisVinculadas",
                             "<BuscarNotasFiscaisVinculadasResult xmlns:a=\"" + c + "ZEV.WebService\"><a:Objeto><a:Itens xmlns:b=\"" + c +
                                 "Dominio.ObjetosDeValor.Davevadiva.NFe\"><b:NotaFiscal><b:DataHoraCriacaoEmbrcador>ontem"
                                 "</b:DataHoraCriacaoEmbrcador></b:NotaFiscal></a:Itens><a:NumeroTotalDeRegistro>1"
                                 "</a:NumeroTotalDeRegistro></a:Objeto></BuscarNotasFiscaisVinculadasResult>"));
    // Tests the pointer before it is followed; the second half is evaluated only when the first
    // holds.
    ASSERT_TRUE(pagina && pagina->Objeto());
    ASSERT_EQ(pagina->Objeto()->Itens().size(), 1U);
    EXPECT_EQ(pagina->Objeto()->Itens()[0]->DataHoraCriacaoEmbrcador(), QStringLiteral("ontem"));
    EXPECT_EQ(pagina->Objeto()->NumeroTotalDeRegistro(), 1);

    // The MDF-e status without Objeto: unspecified, its first value.
    std::unique_ptr<ws::ZEV_WebService::RetornoOfStatusMDFeCgwIm_SdB> status;
    chama<ws::IMDFe>([&status](const ws::IMDFe& p) { status = p.ConsultaStatusMDFePorChaveCTe(QStringLiteral("K")); },
                     resposta("ConsultaStatusMDFePorChaveCTe", "<ConsultaStatusMDFePorChaveCTeResult/>"));
    // The result element is there but empty, so an envelope object exists with nothing specified.
    // In the test above, where the element is absent or nil, the pointer is null instead.
    ASSERT_NE(status, nullptr);
    EXPECT_FALSE(status->Objeto_Specified());
    EXPECT_EQ(status->Objeto(), ws::Dominio_Enumeradores::StatusMDFe::Todos);

    // The in-house server: in and out parameters read back, a byte as the result.
    const std::string rpc = "<SOAP-ENV:Envelope xmlns:SOAP-ENV=\"http://schemas.xmlsoap.org/soap/envelope/\" "
                            "xmlns:xsd=\"http://www.w3.org/2001/XMLSchema\" xmlns:xsi=\"http://www.w3.org/2001/XMLSchema-instance\">"
                            "<SOAP-ENV:Body><NS1:%1Response xmlns:NS1=\"urn:U_TZV-ITZV\">%2</NS1:%1Response></SOAP-ENV:Body>"
                            "</SOAP-ENV:Envelope>";
    // Both texts are given in a single arg call, which fills the two places of %1 and the one of
    // %2 in one pass. A percent sign in the body is therefore not taken for another place to fill.
    auto respostaRpc = [&rpc](const char* op, const char* corpo) {
        return QString::fromStdString(rpc).arg(QLatin1String(op), QLatin1String(corpo)).toStdString();
    };
    // These two go in and come out through the same variables: the request carries the values
    // given here, and the call replaces them with those of the reply, p by q and 1 by 5.
    std::optional<ws::Any> parametros = ws::Any{QStringLiteral("string"), QStringLiteral("p")};
    std::optional<ws::Any> dono = ws::Any{QStringLiteral("int"), QStringLiteral("1")};
    // Begins with a value that differs from the expected 7, so an out parameter that was not
    // filled would be noticed.
    qint32 registrosLidos = -1;
    // Two levels: the outer one is filled when the lambda stores an answer, the inner one when
    // that answer has a value, so the assertion below asks for both. The name hides the function
    // registros() in the rest of this test.
    std::optional<std::optional<ws::Any>> registros;
    const Chamada pedido = chama<ws::ITZV>(
        [&](const ws::ITZV& p) {
            registros = p.AS_GetRecords(QStringLiteral("Notas"), 10, 0, QStringLiteral("select 1"), parametros, dono, registrosLidos);
        },
        respostaRpc("AS_GetRecords", "<return xsi:type=\"xsd:string\">dados</return><Params xsi:type=\"xsd:string\">q</Params>"
                                     "<OwnerData xsi:type=\"xsd:int\">5</OwnerData><RecsOut xsi:type=\"xsd:int\">7</RecsOut>"));
    // The request shows the owner data as it was before the call, with the type the value itself
    // named; the reply's 5 came later.
    EXPECT_NE(pedido.corpo.find("<OwnerData xsi:type=\"xsd:int\">1</OwnerData>"), std::string::npos) << pedido.corpo;
    EXPECT_EQ(pedido.corpo.find("RecsOut"), std::string::npos) << "an out parameter is not sent";
    ASSERT_TRUE(registros && *registros);
    EXPECT_EQ((*registros)->texto, QStringLiteral("dados"));
    EXPECT_EQ(parametros->texto, QStringLiteral("q"));
    EXPECT_EQ(dono->tipo, QStringLiteral("int"));
    EXPECT_EQ(dono->texto, QStringLiteral("5"));
    EXPECT_EQ(registrosLidos, 7);
    std::optional<quint8> armazenado;
    chama<ws::ITZV>([&armazenado](const ws::ITZV& p) { armazenado = p.XmlArmazenado(QStringLiteral("g"), QStringLiteral("k")); },
                    respostaRpc("XmlArmazenado", "<return xsi:type=\"xsd:unsignedByte\">255</return>"));
    ASSERT_TRUE(armazenado.has_value());
    // 255 is the largest unsigned byte, so a result read through a signed 8-bit type would come
    // out as another number.
    EXPECT_EQ(*armazenado, 255);

    // The freight payment's answer: the fields inside return.
    std::optional<ws::PamCard::responseTO> campos;
    chama<ws::WSTransacional>(
        [&campos](const ws::WSTransacional& p) { campos = p.execute(nullptr); },
        "<S:Envelope xmlns:S=\"http://schemas.xmlsoap.org/soap/envelope/\"><S:Body><ns2:executeResponse xmlns:ns2=\"" +
            kPamCard.toStdString() + "\"><return><fields><key>mensagem.codigo</key><value>0</value></fields><fields><key>x</key>"
                                     "</fields></return></ns2:executeResponse></S:Body></S:Envelope>");
    ASSERT_TRUE(campos.has_value());
    // A list without a wrapper: the two fields elements stand directly inside return, and each one
    // becomes an item. The second has a key and no value, which the last line reads as
    // unspecified.
    ASSERT_EQ(campos->size(), 2U);
    EXPECT_EQ((*campos)[0]->key(), QStringLiteral("mensagem.codigo"));
    EXPECT_EQ((*campos)[0]->value(), QStringLiteral("0"));
    EXPECT_FALSE((*campos)[1]->value_Specified());
}

// A description that the generator cannot take stops it with the file and the line.
TEST(GeradorDosServicos, LinhaRuimParaComArquivoELinha) {
    // A description to feed to the generator and the start of the error it must print.
    struct Caso {
        const char* descricao;
        const char* mensagem;  // what the error says after "file:line: "
    };
    const std::vector<Caso> casos = {
        {"namespace N \"urn:n\"\n\ncontract A (N): x inteiro\n", "teste.ws:3: tipo não declarado: inteiro"},
        {"namespace N \"urn:n\"\ncontract A (N): x string\ncontract B (N): a A; b Nada\n", "teste.ws:3: tipo não declarado: Nada"},
        {"namespace N \"urn:n\"\nnamespace M \"urn:m\"\ncontract A (N): x string\ncontract A (M): y int\ncontract B (N): a A\n",
         "teste.ws:5: nome ambíguo: A"},
        {"namespace N \"urn:n\"\ncontract A (N) x string\n", "teste.ws:2: falta ':'"},
        {"namespace N \"urn:n\"\nenum E (N): Um, Um\n", "teste.ws:2: valor repetido: Um"},
        {"namespace N \"urn:n\"\ncontract A (N): x string, talvez\n", "teste.ws:2: marca desconhecida"},
        {"contrato A (N): x string\n", "teste.ws:1: declaração desconhecida: contrato"},
        {"import teste\n", "teste.ws:1: importação circular de teste"},
        {"namespace N \"urn:n\"\nservice S document namespace=N action=\"\" endpoint=none nil=todos\n", "teste.ws:2: nil=marked"},
    };
    // The process number keeps two runs at the same time from writing to the same folder.
    const QString pasta = QDir::tempPath() + QStringLiteral("/gerador_ws_teste_") + QString::number(QCoreApplication::applicationPid());
    QDir().mkpath(pasta);
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.descricao);
        QFile f(pasta + QStringLiteral("/teste.ws"));
        // The file is used again by each case, so it is emptied first; otherwise a short
        // description would be followed by the rest of a longer one.
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(c.descricao);
        // Closing writes out what is still buffered, so the generator, a separate process, reads
        // the complete text.
        f.close();
        QProcess gerador;
        // With this folder as the working directory the description can be passed by its bare
        // name, and the error then begins with teste.ws: and not with a path that changes from run
        // to run.
        gerador.setWorkingDirectory(pasta);
        gerador.start(QStringLiteral(GERADOR_WS), {pasta + QStringLiteral("/saida"), QStringLiteral("teste.ws")});
        // Waits at most 30 seconds. The result is also false when the program could not be
        // started, and then its exit code would say nothing.
        ASSERT_TRUE(gerador.waitForFinished(30000));
        EXPECT_EQ(gerador.exitCode(), 1);
        // Only the beginning is compared, so an error may go on after the given text, as the one
        // for the unknown mark or nil=marked may.
        EXPECT_TRUE(QString::fromUtf8(gerador.readAllStandardError()).startsWith(QString::fromUtf8(c.mensagem)))
            << gerador.readAllStandardError().toStdString();
        // An error must leave no header behind, or a build could go on with one made from a bad
        // description.
        EXPECT_FALSE(QFile::exists(pasta + QStringLiteral("/saida/ws/teste.h"))) << "nothing written";
    }
    QDir(pasta).removeRecursively();
}

// The endpoint and the namespaces that hold a host come from the settings.
TEST(ConfiguracaoDosServicos, EnderecoSemConfiguracaoERecusado) {
    // The address can come from the environment or from the settings file, so both are taken away:
    // the variable is removed and the file name points to a path that does not exist. Leaving
    // either in place could give the constructor an address.
    qunsetenv("ORBEX_WS_CARGAS_URL");
    qputenv("ORBEX_CONFIG_FILE", "/nonexistent/faturamento.conf");
    // The refusal comes from the constructor, so a proxy without an address does not come into
    // being and no call can be made on it.
    EXPECT_THROW(ws::ICargas(), std::runtime_error);
    qputenv("ORBEX_WS_CARGAS_URL", "http://127.0.0.1:1/cargas");
    // The variable alone is enough: the settings file named above still does not exist when this
    // proxy is built.
    EXPECT_EQ(ws::ICargas().endpoint().url, "http://127.0.0.1:1/cargas");
    EXPECT_EQ(ws::ICargas::servico().targetNamespace, kServico);
}

}  // namespace
