#include "src/incoming/NFeTexto.h"

#include <algorithm>
#include <initializer_list>
#include <stdexcept>

#include <QSet>

#include "src/frame/Rotinas.h"

namespace {

// The columns of free text, by their folded names; every other column is a key, code,
// number, amount or date.
bool nfeFreeText(const QString& upperName)
{
    static const QSet<QString> names = {
        QStringLiteral("NATOP"),        QStringLiteral("XNOME"),        QStringLiteral("XFANT"),
        QStringLiteral("XLGR"),         QStringLiteral("NRO"),          QStringLiteral("XCPL"),
        QStringLiteral("XBAIRRO"),      QStringLiteral("XMUN"),         QStringLiteral("XPAIS"),
        QStringLiteral("XNOMEDEST"),    QStringLiteral("XLGRDEST"),     QStringLiteral("NRODEST"),
        QStringLiteral("XCPLDEST"),     QStringLiteral("XBAIRRODEST"),  QStringLiteral("XMUNDEST"),
        QStringLiteral("XPAISDEST"),    QStringLiteral("XLGRENTR"),     QStringLiteral("NROENTR"),
        QStringLiteral("XCPLENTR"),     QStringLiteral("XBAIRROENTR"),  QStringLiteral("XMUNENTR"),
        QStringLiteral("INFADPROD"),    QStringLiteral("XPROD"),        QStringLiteral("UCOM"),
        QStringLiteral("UTRIB"),        QStringLiteral("XNOME_TRANS"),  QStringLiteral("XENDER_TRANS"),
        QStringLiteral("XMUN_TRANS"),   QStringLiteral("ESP"),          QStringLiteral("MARCA"),
        QStringLiteral("NVOL"),         QStringLiteral("INFADFISCO"),   QStringLiteral("INFCPL"),
    };
    return names.contains(upperName);
}

bool nfeSeparator(QChar c)
{
    return c == u'|' || c.unicode() < 0x20 || c.unicode() == 0x7f;
}

// Free text with its separators turned into blanks.
QString nfeNeutral(QString text)
{
    for (QChar& c : text)
        if (nfeSeparator(c))
            c = u' ';
    return text;
}

// The carrier's document column carries its own record identifier: "X04|" or "X05|"
// and the number, whose part after the identifier is judged like any number.
QString nfeJudgedPart(const QString& upperName, const QString& value)
{
    if (upperName == u"CPF_CNPJ_TRANS" && (value.startsWith(u"X04|") || value.startsWith(u"X05|")))
        return value.mid(4);
    return value;
}

// The first column of a row that is not free text and holds a separator.
std::optional<NFeRefusal> nfeRefusedColumn(const NFeRow& row)
{
    for (auto it = row.cbegin(); it != row.cend(); ++it) {
        const QString name = it.key().toUpper();
        if (nfeFreeText(name))
            continue;
        const QString judged = nfeJudgedPart(name, it.value());
        if (std::any_of(judged.cbegin(), judged.cend(), nfeSeparator)) {
            QString item;
            for (auto f = row.cbegin(); f != row.cend(); ++f)
                if (f.key().toUpper() == u"NITEM")
                    item = f.value();
            return NFeRefusal{item, QString(), it.value(), it.key()};
        }
    }
    return std::nullopt;
}

// A query row with its names folded once, so every lookup ignores case, and its free
// text neutralised (the other columns were judged before: nfeRefusedColumn).
class NFeFields {
public:
    explicit NFeFields(const NFeRow& row)
    {
        for (auto it = row.cbegin(); it != row.cend(); ++it) {
            const QString name = it.key().toUpper();
            values_.insert(name, nfeFreeText(name) ? nfeNeutral(it.value()) : it.value());
        }
    }

    // The column's text as the query gave it; empty when missing.
    QString raw(const char* name) const { return values_.value(QString::fromLatin1(name).toUpper()); }

    // The layout's columns turn a missing value into a single blank, so that the
    // emitter never meets two separators side by side.
    QString field(const char* name) const
    {
        const QString value = raw(name);
        return value.isEmpty() ? QStringLiteral(" ") : value;
    }

private:
    QHash<QString, QString> values_;
};

// The situation codes are compared as numbers where the layout says so; a text
// that is not a plain number matches none of them.
std::optional<int> nfeSituation(const QString& text)
{
    bool ok = false;
    const int value = text.trimmed().toInt(&ok);
    if (!ok || text.trimmed().startsWith(u'+') || text.trimmed().startsWith(u'-'))
        return std::nullopt;
    return value;
}

bool nfeIn(const std::optional<int>& value, std::initializer_list<int> set)
{
    if (!value)
        return false;
    for (int v : set)
        if (*value == v)
            return true;
    return false;
}

class NFeWriter {
public:
    void record(const QString& id, const QStringList& fields)
    {
        text_ += id;
        text_ += u'|';
        for (const QString& f : fields) {
            text_ += f;
            text_ += u'|';
        }
        text_ += u'\r';
    }

    // A record whose fields all come from one row, each with the blank default.
    void record(const QString& id, const NFeFields& row, std::initializer_list<const char*> names)
    {
        QStringList fields;
        fields.reserve(qsizetype(names.size()));
        for (const char* name : names)
            fields += row.field(name);
        record(id, fields);
    }

    const QString& text() const { return text_; }

private:
    QString text_;
};

QString nfeId(const char* prefix, const QString& tag)
{
    return QString::fromLatin1(prefix) + tag;
}

// H to S of one item; the refusal when a tax situation has no record.
std::optional<NFeRefusal> nfeWriteItem(NFeWriter& out, const NFeFields& item)
{
    const auto refuse = [&item](const char* tax, const char* situation) {
        return NFeRefusal{item.raw("nItem"), QString::fromLatin1(tax), item.raw(situation)};
    };

    // Every situation is checked before the item's first record, so a refused
    // invoice never leaves half an item behind.
    const QString cst = item.raw("CST");
    const std::optional<int> cstNumber = nfeSituation(cst);
    const bool icmsCovered = cst == u"00" || cst == u"10" || cst == u"20" || cst == u"30" || cst == u"51"
                             || cst == u"60" || cst == u"70" || cst == u"90" || nfeIn(cstNumber, {40, 41, 50});
    if (!icmsCovered)
        return refuse("ICMS", "CST");
    const bool tagO = item.raw("CRIA_TAG_O") == u"SIM";
    const std::optional<int> ipi = nfeSituation(item.raw("CST_IPI"));
    if (tagO && !ipi)
        return refuse("IPI", "CST_IPI");
    const std::optional<int> pis = nfeSituation(item.raw("CST_PIS"));
    if (!nfeIn(pis, {1, 2, 3, 4, 6, 7, 8, 9, 99}))
        return refuse("PIS", "CST_PIS");
    const std::optional<int> cofins = nfeSituation(item.raw("CST_CONFINS"));
    if (!nfeIn(cofins, {1, 2, 3, 4, 6, 7, 8, 9, 99}))
        return refuse("COFINS", "CST_CONFINS");

    out.record(QStringLiteral("H"), item, {"nItem", "infAdProd"});
    out.record(QStringLiteral("I"), item,
               {"cProd", "cEAN", "xProd", "NCM", "EX_TIPI", "genero", "CFOP", "uCom", "qCom", "vUnCom", "vProd",
                "cEANtrib", "uTrib", "qTrib", "vUnTrib", "vFrete", "vSeg", "vDesc"});
    out.record(QStringLiteral("M"), {});
    out.record(QStringLiteral("N"), {});

    const QString icmsId = nfeId("N", item.raw("TAG_N"));
    if (cst == u"00")
        out.record(icmsId, item, {"orig", "CST", "modBC", "vBC", "pICMS", "vICMS"});
    else if (cst == u"10")
        out.record(icmsId, item,
                   {"orig", "CST", "modBC", "vBC", "pICMS", "vICMS", "modBCST", "pMVast", "pRedBCST", "vBCST",
                    "pICMSST", "vICMSST"});
    else if (cst == u"20" || cst == u"51")
        out.record(icmsId, item, {"orig", "CST", "modBC", "pRedBC", "vBC", "pICMS", "vICMS"});
    else if (cst == u"30")
        out.record(icmsId, item, {"orig", "CST", "modBCST", "pMVast", "pRedBCST", "vBCST", "pICMSST", "vICMSST"});
    else if (cst == u"60")
        out.record(icmsId, item, {"orig", "CST", "vBCST", "vICMSST"});
    else if (cst == u"70" || cst == u"90")
        out.record(icmsId, item,
                   {"orig", "CST", "modBC", "pRedBC", "vBC", "pICMS", "vICMS", "modBCST", "pMVast", "pRedBCST",
                    "vBCST", "pICMSST", "vICMSST"});
    else
        out.record(icmsId, item, {"orig", "CST"});

    if (tagO) {
        out.record(QStringLiteral("O"), item, {"clEnq", "CNPJProd", "cSelo", "qSelo", "cEnq"});
        const QString ipiId = nfeId("O", item.raw("TAG_O07_O08"));
        if (nfeIn(ipi, {0, 49, 50, 99})) {
            out.record(ipiId, item, {"CST_IPI", "vIPI"});
            out.record(QStringLiteral("O10"), item, {"vBCIPI", "pIPI"});
        } else {
            out.record(ipiId, item, {"CST_IPI"});
        }
    }

    out.record(QStringLiteral("Q"), {});
    const QString pisId = nfeId("Q", item.raw("TAG_Q"));
    if (nfeIn(pis, {1, 2})) {
        out.record(pisId, item, {"CST_PIS", "vBC_PIS", "pPIS", "vPIS"});
    } else if (nfeIn(pis, {3})) {
        out.record(pisId, item, {"CST_PIS", "qBCProd", "vAliqProd", "vPIS"});
    } else if (nfeIn(pis, {99})) {
        out.record(pisId, item, {"CST_PIS", "vPIS"});
        out.record(QStringLiteral("Q07"), item, {"vBC_PIS", "pPIS"});
    } else {
        out.record(pisId, item, {"CST_PIS"});
    }
    if (*pis != 7) {
        out.record(QStringLiteral("R"), item, {"vPIS"});
        out.record(QStringLiteral("R02"), item, {"vBC_PIS", "pPIS"});
    }

    out.record(QStringLiteral("S"), {});
    const QString cofinsId = nfeId("S", item.raw("TAG_S"));
    if (nfeIn(cofins, {1, 2})) {
        out.record(cofinsId, item, {"CST_CONFINS", "vBC_COFINS", "pCOFINS", "vCOFINS"});
    } else if (nfeIn(cofins, {3})) {
        out.record(cofinsId, item, {"CST_CONFINS", "qBCProd_COFINS", "vAliqProd_COFINS", "vCOFINS"});
    } else if (nfeIn(cofins, {99})) {
        out.record(cofinsId, item, {"CST_CONFINS", "vCOFINS"});
        out.record(QStringLiteral("S07"), item, {"vBC_COFINS", "pCOFINS"});
    } else {
        out.record(cofinsId, item, {"CST_CONFINS"});
    }
    return std::nullopt;
}

}  // namespace

NFeText writeNFeText(const NFeInvoice& invoice)
{
    const QString& mode = invoice.mode;
    if (mode != u"FE" && mode != u"A" && mode != u"F")
        throw std::invalid_argument("writeNFeText: unknown mode " + mode.toStdString());
    const bool outgoing = mode != u"FE";

    // A key, number or amount holding a separator refuses the invoice before any text.
    {
        std::optional<NFeRefusal> refused = nfeRefusedColumn(invoice.header);
        for (const QList<NFeRow>* rows : {&invoice.items, &invoice.references, &invoice.titles})
            for (const NFeRow& row : *rows)
                if (!refused)
                    refused = nfeRefusedColumn(row);
        if (refused)
            return NFeText{false, QString(), *refused};
    }

    const NFeFields h(invoice.header);
    NFeWriter out;

    out.record(QStringLiteral("A"), h, {"versao", "id"});

    // The issuer's name, its CNPJ and the number are the columns without the blank
    // default: a missing one leaves its field empty.
    const QString number = invoice.number ? QString::number(*invoice.number) : h.raw("nNF");
    out.record(QStringLiteral("B"),
               {h.field("cUF"), h.field("cNF"), h.field("natOp"), h.field("indPag"), h.field("mod"),
                h.field("serie"), number, h.field("dEmi"), h.field("dSaiEnt"), h.field("tpNF"), h.field("cMunFG"),
                h.field("tpImp"), h.field("tpEmis"), h.field("cDV"), h.field("tpAmb"), h.field("finNFe"),
                h.field("procEmi"), h.field("verProc")});

    if (mode == u"A") {
        for (const NFeRow& row : invoice.references) {
            const NFeFields ref(row);
            if (!ref.raw("refNFe").trimmed().isEmpty())
                out.record(QStringLiteral("B13"), ref, {"refNFe"});
            else
                out.record(QStringLiteral("B14"), ref, {"cUF", "AAMM", "CNPJ", "mod", "serie", "nNF"});
        }
    }

    out.record(QStringLiteral("C"),
               {h.raw("xNome"), h.field("xFant"), h.field("IE"), h.field("IEST"), h.field("IM"), h.field("CNAE")});
    out.record(QStringLiteral("C02"), {h.raw("CNPJ")});
    out.record(QStringLiteral("C05"), h,
               {"xLgr", "nro", "xCpl", "xBairro", "cMun", "xMun", "UF", "CEP", "cPais", "xPais", "fone"});

    out.record(QStringLiteral("E"), h, {"xNomedest", "IEdest", "ISUF"});
    out.record(nfeId("E", h.raw("TAG_E02_03")), h, {"CNPJdest"});
    out.record(QStringLiteral("E05"), h,
               {"xLgrdest", "nrodest", "xCpldest", "xBairrodest", "cMundest", "xMundest", "UFdest", "CEPdest",
                "cPaisdest", "xPaisdest", "fonedest"});

    if (mode == u"F" && !h.raw("sequencial_local_entrega").trimmed().isEmpty())
        out.record(QStringLiteral("G"), h,
                   {"CNPJentr", "xLgrentr", "nroentr", "xCplentr", "xBairroentr", "cMunentr", "xMunentr", "UFentr"});

    for (const NFeRow& row : invoice.items) {
        if (const std::optional<NFeRefusal> refusal = nfeWriteItem(out, NFeFields(row)))
            return NFeText{false, QString(), *refusal};
    }

    out.record(QStringLiteral("W"), {});
    out.record(QStringLiteral("W02"), h,
               {"vBC_ICMS", "vICMS", "vBCST_ICMS", "vST", "vProd", "vFrete", "vSeg", "vDesc", "vII", "vIPI", "vPIS",
                "vCOFINS", "vOutro", "vNF"});

    out.record(QStringLiteral("X"), h, {"modFrete"});
    const QString ieTrans = h.raw("IE_TRANS") == u"ISENTO" ? QStringLiteral(" ") : h.field("IE_TRANS");
    out.record(QStringLiteral("X03"),
               {h.field("xNome_TRANS"), ieTrans, h.field("xEnder_TRANS"), h.field("UF_TRANS"), h.field("xMun_TRANS")});
    // The column carries its own record identifier ("X04|" + CNPJ or "X05|" + CPF).
    // Without one, the record of a carrier without document keeps the line whole.
    const QString carrierDocument = h.raw("CPF_CNPJ_TRANS");
    if (carrierDocument.trimmed().isEmpty())
        out.record(QStringLiteral("X05"), {QStringLiteral(" ")});
    else
        out.record(carrierDocument, {});
    out.record(QStringLiteral("X18"), h, {"placa", "UF_placa", "RNTC"});
    out.record(QStringLiteral("X26"), h, {"qVol", "esp", "marca", "nVol", "pesoL", "pesoB"});
    if (mode == u"F")
        out.record(QStringLiteral("X33"), h, {"nLacre"});

    if (outgoing) {
        out.record(QStringLiteral("Y"), {});
        if (invoice.titles.isEmpty())
            out.record(QStringLiteral("Y02"), {QString(), QString(), QString(), QString()});
        else
            out.record(QStringLiteral("Y02"), NFeFields(invoice.titles.first()), {"NFAT", "VOrig", "VDesc", "VLiq"});
        for (const NFeRow& row : invoice.titles)
            out.record(QStringLiteral("Y07"), NFeFields(row), {"NDup", "DVenc", "VDup"});
    }

    out.record(QStringLiteral("Z"), {h.field("infAdFisco"), h.field("infCpl") + nfeNeutral(invoice.complement)});

    return NFeText{true, RemoveAcentos(out.text()), NFeRefusal{}};
}
