/*
 * Checks, converts and cuts the digit strings of bank slips and collection bills, and holds the
 * tables that tie a bank's tab to its input controls. A typeable line can be rebuilt into a
 * barcode, and DivideCodigoBoleto turns a code into column values by a layout; collection barcodes
 * are decomposed into value, due date and four blocks, or put together again from those blocks. A
 * refusal comes back as an optional message or is thrown as ECodigoRecusado, while a piece that
 * does not convert throws EConvertError. The code touches no outside state: its control tables are
 * built on first use and then only read.
 */
#include "src/payables/CodigoBarras.h"

#include <algorithm>

#include "platform/data/Format.h"
#include "src/frame/Rotinas.h"

namespace {

const QString kQuantidadeLinha = QStringLiteral("Atenção! Quantidade de dígitos da Linha Digitável Incorreta!");
const QString kLinhaIncorreta =
    QStringLiteral("Atenção! Linha Digitável Incorreta!\rDac´s da Linha Digitável não conferem!");
const QString kQuantidadeBarra = QStringLiteral("Atenção! Quantidade de dígitos do Código de Barra Incorreta!");
const QString kBarraIncorreta =
    QStringLiteral("Atenção! Código de Barra Incorreto!\rDígito verificador do Código de Barras não confere!");
const QString kDigitoArrecadacao = QStringLiteral("Atenção! Dígito Verificador não confere!");

// The last position the check digits read: position 5 of a barcode, the third field
// digit (32) of a typeable line.
constexpr int kMinimoBarra = 5;
constexpr int kMinimoLinha = 32;
// Upper limit for a boleto barcode, and also the exact length that the collection barcode
// functions demand.
constexpr int kMaximoBarra = 44;
constexpr int kMaximoLinha = 47;

// Accepts the ASCII digits alone, because later code subtracts u'0' from a character to get its
// value. An empty text passes, so callers test the length first.
bool codigoSoDigitos(const QString& texto)
{
    return std::all_of(texto.begin(), texto.end(), [](QChar c) { return c >= u'0' && c <= u'9'; });
}

// Positions counted from 1, as the layouts and the bank rules count them; a piece past
// the end of the text is cut short rather than read beyond it.
QString codigoCopia(const QString& texto, int posicao, int tamanho)
{
    // A position below 1 is read as 1 with the length unchanged: position 0 with length 3 gives
    // the first three characters.
    posicao = std::max(posicao, 1);
    if (tamanho <= 0 || posicao > texto.size())
        return {};
    // Turns the 1-based position into an index: position 33 with length 1 reads index 32. mid()
    // itself stops at the end of the text.
    return texto.mid(posicao - 1, tamanho);
}

// Layout rows and record columns may write the same name in different letter case, so names are
// matched without regard to it.
bool codigoMesmoNome(const QString& a, const QString& b)
{
    return a.compare(b, Qt::CaseInsensitive) == 0;
}

// The value a column holds after a text is assigned to it, as the record's fields
// convert it. An empty text is NULL in this system.
QVariant codigoAtribui(TTipoColunaBoleto tipo, const QString& texto)
{
    // Has to come before the switch: an empty piece would fail the number conversion and throw,
    // while here it leaves the column NULL for the three column types alike.
    if (texto.isEmpty())
        return {};
    switch (tipo) {
    case TTipoColunaBoleto::Texto:
        return texto;
    case TTipoColunaBoleto::Inteiro: {
        bool ok = false;
        // The conversion drops leading zeros, so "007" is stored as 7 and a later piece is joined
        // to "7", not to "007".
        const qint64 valor = texto.toLongLong(&ok);
        if (!ok)
            throw EConvertError(QStringLiteral("'%1' não é um valor inteiro válido").arg(texto));
        return valor;
    }
    case TTipoColunaBoleto::PontoFlutuante:
        if (const std::optional<double> valor = db::StrToFloat(texto))
            return *valor;
        throw EConvertError(QStringLiteral("'%1' não é um valor de ponto flutuante válido").arg(texto));
    }
    // Reached only by a value outside the enumeration; the three named types return or throw
    // above.
    return {};
}

// Tells whether a column still waits for its first piece. A number 0 is not empty: after a first
// piece "000" in an integer column, the next piece "12" is joined to "0" and reads as 12.
bool codigoVazio(const QVariant& valor)
{
    return valor.isNull() || (valor.typeId() == QMetaType::QString && valor.toString().isEmpty());
}

// The due date at the start of a collection barcode's free field (yyyymmdd), which
// begins after the company identification: 8 digits for segment 6, else 4.
QDate codigoVencimentoArrecadacao(const QString& codigoBarra, const QDate& dataEmissao)
{
    // The company identification starts at index 15, so the free field starts at 15 + 8 = 23 or 15
    // + 4 = 19. Reading at(1) needs a code of at least two characters; both callers test for 44
    // first.
    const QString livre = codigoBarra.mid(codigoBarra.at(1) == u'6' ? 23 : 19);
    const QString data = livre.left(8);
    // CodigoBarraTemVencimento does not check the characters of its code, so the digits are tested
    // here before they are turned into numbers.
    if (data.size() < 8 || !codigoSoDigitos(data))
        return {};
    // The free field may hold something other than a date: "20241305" gives month 13, an invalid
    // QDate, and so no due date.
    const QDate vencimento(data.left(4).toInt(), data.mid(4, 2).toInt(), data.mid(6, 2).toInt());
    // A due date equal to the issue date is kept; one before it is taken as no date at all.
    // Without a valid issue date the comparison is skipped.
    if (!vencimento.isValid() || (dataEmissao.isValid() && dataEmissao > vencimento))
        return {};
    return vencimento;
}

}  // namespace

// The text is stored as UTF-8, which is what Mensagem() decodes, so the accents survive the trip
// through what().
ECodigoRecusado::ECodigoRecusado(const QString& mensagem) : std::runtime_error(mensagem.toStdString()) {}

// Boleto codes -------------------------------------------------------------------

std::optional<QString> RecusaCodigoBoleto(const QString& codigo, int tipoLayout)
{
    // Any layout number other than tlCodigoBarra is checked as a typeable line.
    if (tipoLayout != tlCodigoBarra) {
        if (codigo.size() > kMaximoLinha || codigo.size() < kMinimoLinha)
            return kQuantidadeLinha;
        // The digit test stands first so that the check-digit routine is not run on a text with
        // other characters. Both failures give the same message.
        if (!codigoSoDigitos(codigo) || !ValidaLinhaDigitavel(codigo))
            return kLinhaIncorreta;
        return std::nullopt;
    }
    if (codigo.size() > kMaximoBarra || codigo.size() < kMinimoBarra)
        return kQuantidadeBarra;
    // Same order as for the typeable line: length, then characters, then check digit, each step
    // relying on the one before.
    if (!codigoSoDigitos(codigo) || !ValidaCodigoBarrasBoleto(codigo))
        return kBarraIncorreta;
    return std::nullopt;
}

QString LinhaDigitavelParaCodigoBarra(const QString& linhaDigitavel)
{
    const QString& l = linhaDigitavel;
    // The pieces add up to 3 + 1 + 1 + 14 + 5 + 10 + 10 = 44 characters. Positions 10, 21 and 32,
    // the check digits of the three fields, are left out, and the general digit moves from
    // position 33 to position 5 of the barcode.
    return codigoCopia(l, 1, 3) + codigoCopia(l, 4, 1) + codigoCopia(l, 33, 1) + codigoCopia(l, 34, 14) +
           codigoCopia(l, 5, 5) + codigoCopia(l, 11, 10) + codigoCopia(l, 22, 10);
}

// The split of a code by layout ---------------------------------------------------

int PosicaoMaxima(const std::vector<TLinhaLeiauteBoleto>& leiaute)
{
    // Starting at 0 means that a layout without rows accepts a code of any length. A row at
    // position 10 with length 5 ends at 10 + 5 - 1 = 14.
    int maxima = 0;
    for (const TLinhaLeiauteBoleto& linha : leiaute)
        maxima = std::max(maxima, linha.POSICAO + linha.TAMANHO - 1);
    return maxima;
}

std::vector<TValorCampoBoleto> DivideCodigoBoleto(const QString& codigo, std::vector<TLinhaLeiauteBoleto> leiaute,
                                                  const std::vector<TColunaModalidade>& colunas)
{
    // The layout is taken by value because it is sorted here. The sort is stable, so rows with the
    // same ORDEM keep the order they came in, and with it the order in which their pieces are
    // joined.
    std::stable_sort(leiaute.begin(), leiaute.end(),
                     [](const TLinhaLeiauteBoleto& a, const TLinhaLeiauteBoleto& b) { return a.ORDEM < b.ORDEM; });

    const int maxima = PosicaoMaxima(leiaute);
    // Tested before any row is read; otherwise codigoCopia would quietly cut the last pieces
    // short.
    if (codigo.size() < maxima)
        throw ECodigoRecusado(
            QStringLiteral("Atenção! Quantidade de dígitos do Código de Barra é insuficiente para a parametrização "
                           "desse banco!\rExistem campos parametrizados que vão até a posição %1 e o código de "
                           "barras informado possui apenas %2 posições.")
                .arg(maxima)
                .arg(codigo.size()));

    // Every name is resolved before any piece is taken, so that a layout naming
    // something other than a column of the record leaves the record as it was.
    std::vector<TValorCampoBoleto> resultado;
    // Runs parallel to resultado: tipos[n] is the type of the column in resultado[n], so the two
    // vectors must grow together.
    std::vector<TTipoColunaBoleto> tipos;
    // For each layout row, the index of its column in resultado. Indexes are kept instead of
    // pointers because resultado may move in memory while it grows.
    std::vector<std::size_t> destino;
    for (const TLinhaLeiauteBoleto& linha : leiaute) {
        const auto coluna = std::find_if(colunas.begin(), colunas.end(), [&](const TColunaModalidade& c) {
            return codigoMesmoNome(c.Nome, linha.NOME_CAMPO);
        });
        if (coluna == colunas.end())
            throw ECodigoRecusado(
                QStringLiteral("Atenção! O leiaute deste tipo de código de barras indica o campo \"%1\", que não "
                               "existe na modalidade de pagamento.\rVerifique a parametrização do banco!")
                    .arg(linha.NOME_CAMPO));
        // A column named by several rows gets one entry, and those rows share its index. Three
        // rows naming A, B, A give destino 0, 1, 0.
        const auto existente = std::find_if(resultado.begin(), resultado.end(), [&](const TValorCampoBoleto& v) {
            return codigoMesmoNome(v.NOME_CAMPO, coluna->Nome);
        });
        if (existente != resultado.end()) {
            destino.push_back(std::size_t(existente - resultado.begin()));
        } else {
            destino.push_back(resultado.size());
            // The entry takes the record's spelling of the name and starts as NULL, so a column
            // whose pieces turn out empty is still returned and gets cleared.
            resultado.push_back({coluna->Nome, QVariant()});
            tipos.push_back(coluna->Tipo);
        }
    }

    // Second pass: resultado no longer changes size, so the reference taken into it stays valid
    // while its value is filled in.
    for (std::size_t i = 0; i < leiaute.size(); ++i) {
        const TLinhaLeiauteBoleto& linha = leiaute[i];
        TValorCampoBoleto& campo = resultado[destino[i]];
        const TTipoColunaBoleto tipo = tipos[destino[i]];
        const QString peca = codigoCopia(codigo, linha.POSICAO, linha.TAMANHO);
        QString texto;
        // A column whose earlier pieces were empty still counts as unfilled, so the first piece
        // with content is treated as its first.
        if (codigoVazio(campo.Valor)) {
            // The digits carry no decimal mark: "0000012345" reads as 12345 and becomes 123.45.
            // Only the piece that starts the column is divided by 100.
            if (codigoMesmoNome(campo.NOME_CAMPO, QStringLiteral("VALOR_DOCUMENTO"))) {
                const std::optional<double> centavos = db::StrToFloat(peca);
                if (!centavos)
                    throw EConvertError(QStringLiteral("'%1' não é um valor de ponto flutuante válido").arg(peca));
                texto = db::FloatToStr(*centavos / 100);
            } else {
                texto = peca;
            }
        } else if (tipo == TTipoColunaBoleto::PontoFlutuante) {
            // The stored number is written back without trailing zeros before the next piece is
            // joined: 12 followed by "34" reads as 1234.
            texto = db::FormatFloat(QStringLiteral("0.##"), campo.Valor.toDouble()) + peca;
        } else {
            // Integer and text columns join on the value as it reads back: 7 followed by "05"
            // gives "705".
            texto = campo.Valor.toString() + peca;
        }
        // The conversion runs after each piece, not once at the end, so a later piece joins the
        // converted value. If it throws, resultado is dropped and the caller gets no partial
        // result.
        campo.Valor = codigoAtribui(tipo, texto);
    }
    return resultado;
}

// Collection barcodes of utilities and taxes ---------------------------------------

TCodBarFEBRABAN DecompoeCodigoBarraArrecadacao(const QString& codigoBarra, const QDate& dataEmissao)
{
    // The fixed indexes and number conversions below rely on exactly 44 digits.
    if (codigoBarra.size() != kMaximoBarra || !codigoSoDigitos(codigoBarra))
        throw ECodigoRecusado(kQuantidadeBarra);

    TCodBarFEBRABAN resultado;
    resultado.codigoBarra = codigoBarra;
    // Positions 5 to 15 are the value in cents: "00000012345" gives 123.45. Eleven digits fit
    // easily in a 64-bit integer.
    resultado.Valor = double(codigoBarra.mid(4, 11).toLongLong()) / 100;
    resultado.DataVencimento = codigoVencimentoArrecadacao(codigoBarra, dataEmissao);

    const QChar identificadorValor = codigoBarra.at(2);
    // The identifier in position 3 picks one modulus for the general digit and for the four
    // blocks.
    const int modulo = (identificadorValor == u'6' || identificadorValor == u'7') ? 10 : 11;
    // The general digit is computed over the other 43 digits, so position 4 is cut out first. A
    // mismatch throws, and the value and date already read are discarded.
    if (DigitoModulo(codigoBarra.left(3) + codigoBarra.mid(4), modulo) != codigoBarra.at(3).unicode() - u'0')
        throw ECodigoRecusado(kDigitoArrecadacao);

    // Block k takes 11 digits from index 11 * k, so k = 1 covers positions 12 to 22. Four blocks
    // use up the 44 digits, and a check digit is appended to each.
    auto bloco = [&](int k) {
        const QString digitos = codigoBarra.mid(11 * k, 11);
        return digitos + QString::number(DigitoModulo(digitos, modulo));
    };
    resultado.linhaDigitavelBloco1 = bloco(0);
    resultado.linhaDigitavelBloco2 = bloco(1);
    resultado.linhaDigitavelBloco3 = bloco(2);
    resultado.linhaDigitavelBloco4 = bloco(3);
    return resultado;
}

bool CodigoBarraTemVencimento(const QString& codigoBarra, const QDate& dataEmissao)
{
    // The length test comes first because the date helper reads the second character without
    // checking. The general digit is not verified here.
    return codigoBarra.size() == kMaximoBarra && codigoVencimentoArrecadacao(codigoBarra, dataEmissao).isValid();
}

// The boleto members of the modality editor ----------------------------------------

namespace {

// One row of the boleto table. The cnab240 flag tells the two rows of bank 237 apart and is
// ignored for the other banks.
struct LinhaMembro {
    int banco;
    bool cnab240;
    TMembroBoleto membro;
};

const std::vector<LinhaMembro>& linhasMembros()
{
    auto m = [](const char* pagina, const char* campo, const char* radio, const char* valor, const char* limpa,
                std::initializer_list<const char*> validadas, const char* banco = "") {
        TMembroBoleto r;
        r.pagina = QString::fromLatin1(pagina);
        r.campo = QString::fromLatin1(campo);
        r.radio = QString::fromLatin1(radio);
        r.valorGrade = QString::fromLatin1(valor);
        r.limpa = QString::fromLatin1(limpa);
        for (const char* v : validadas)
            r.validadas << QString::fromLatin1(v);
        r.bancoFornecedor = QString::fromLatin1(banco);
        return r;
    };
    // Built once, on the first call; callers then share the same constant vector.
    static const std::vector<LinhaMembro> linhas = [&] {
        std::vector<LinhaMembro> l = {
            {237, false, m("TabSheet_terceiro", "ed_Codigo_Barra", "rg_Linha_Barra", "dbeCampoBoletoBrd", "SpeedButton1", {"31"})},
            {399, false, m("TabSheet2", "edtCodBarHSBC", "rgTipoLayoutHSBC", "dbeCampoBoletoHSBC", "SpeedButton12", {"31"})},
            {1, false, m("TabDupBancariaBB", "edtCodBarBB", "rgTipoLayoutBB", "dbeCampoBoletoBB", "btnApagaCodBarBB", {"30", "31"})},
            {356, false, m("TabDupBancariaReal", "edtCodBarReal", "rgTipoLayoutReal", "dbeCampoBoletoReal", "SpeedButton16", {"30", "31"})},
            {409, false, m("TabDupBancariaUnb", "edtCodBarUnb", "rgTipoLayoutUnb", "dbeCampoBoletoUnb", "SpeedButton18", {"30", "31"})},
            {745, false, m("TabDupBancariaCtb", "edtCodBarCtb", "rgTipoLayoutCtb", "dbeCampoBoletouCtb", "SpeedButton20", {"081"})},
            {341, false,
             m("TabDupBancariaItau", "edtCodBarItau", "rgTipoLayoutItau", "dbeCampoBoletoItau", "SpeedButton22",
               {"13", "19", "28", "30", "31"})},
            {33, false,
             m("TabDupBancariaSantander", "edtCodBarSantander", "rgTipoLayoutSantander", "dbeCampoBoletoSantander", "SpeedButton23",
               {"11", "30", "31"})},
            {237, true,
             m("TabDupBancariaBradesco", "edtCodBarBradesco", "rgTipoLayoutBradesco", "DBEdit157", "SpeedButton26", {"19", "30", "31"})},
            {756, false,
             m("TbSDupBancariaSicoob", "EdtCodBarraSicoob", "RdGTipoLayoutSicoob", "DBEdit184", "SpBCodigoBarraSicoob", {"30", "31"},
               "DBEdtCodBancoFornSicoob")},
            {637, false,
             m("tabSofisaTT", "edtSofisaCodBarraTT", "rgpSofisaTipoLayout", "edtSofisaCampoCodBarraTT", "btnSofisaCodBarraLimpa",
               {"30", "31"}, "edtSofisaBancoFornecedorTT")},
            {41, false,
             m("tabBanrisulTT", "edtBanrisulCodBarraTT", "rgpBanrisulTipoLayout", "edtBanrisulCampoCodBarraTT",
               "btnBanrisulCodBarraLimpa", {"30", "31"}, "edtBanrisulBancoFornecedorTT")},
        };
        // These two lines address rows by index, counted from 0: row 7 is bank 33 and row 5 is
        // bank 745. A row inserted before them shifts the flags to another bank.
        l[7].membro.santander = true;
        l[5].membro.apara = true;
        return l;
    }();
    return linhas;
}

}  // namespace

std::optional<TMembroBoleto> MembroBoleto(int banco, const QString& leiautePagfor)
{
    const bool cnab240 = leiautePagfor == QLatin1String("CNAB 240");
    // Bank 237 needs the flag to match as well; a bank with one row matches by its number,
    // whatever the layout text.
    for (const LinhaMembro& l : linhasMembros())
        if (l.banco == banco && (banco != 237 || l.cnab240 == cnab240))
            return l.membro;
    return std::nullopt;
}

const std::vector<TMembroBoleto>& MembrosBoleto()
{
    // Copies the members out of the table in the same order, so both entries of bank 237 are
    // present.
    static const std::vector<TMembroBoleto> membros = [] {
        std::vector<TMembroBoleto> r;
        for (const LinhaMembro& l : linhasMembros())
            r.push_back(l.membro);
        return r;
    }();
    return membros;
}

bool EnterDivideCodigo(const TMembroBoleto& membro, const QString& codigo)
{
    // Where the member does not trim, a code made of blanks counts as filled and is split.
    const QString texto = membro.apara ? codigo.trimmed() : codigo;
    return !texto.isEmpty() && texto != QLatin1String("!");
}

// The collection members of the modality editor -------------------------------------

namespace {

// Fills one collection member. The two behaviour flags come from the bank number, so a new bank
// that needs them has to be added to those comparisons.
TMembroArrecadacao membroArrecadacao(int banco, const char* pagina, const char* sufixo, const char* campo, std::initializer_list<const char*> blocos,
                                     const char* radio, const char* vencimento, const char* valor, const char* limpaBarra,
                                     const char* limpaLinha)
{
    TMembroArrecadacao m;
    m.banco = banco;
    m.pagina = QString::fromLatin1(pagina);
    Q_UNUSED(sufixo);
    m.campo = QString::fromLatin1(campo);
    for (const char* b : blocos)
        m.blocos << QString::fromLatin1(b);
    m.radio = QString::fromLatin1(radio);
    m.vencimento = QString::fromLatin1(vencimento);
    m.valor = QString::fromLatin1(valor);
    m.limpaBarra = QString::fromLatin1(limpaBarra);
    m.limpaLinha = QString::fromLatin1(limpaLinha);
    m.santander = banco == 33;
    m.focoNoCodigo = banco == 637 || banco == 41;
    return m;
}

}  // namespace

const std::vector<TMembroArrecadacao>& MembrosArrecadacao()
{
    static const std::vector<TMembroArrecadacao> membros = {
        membroArrecadacao(237, "TabContasTributosComCodigoBarras", "Bradesco", "edtCodBarraBradescoCtaTriComCodigoBarra",
                          {"edtLinDig1BradescoCtaTriComCodigoBarra", "edtLinDig2BradescoCtaTriComCodigoBarra",
                           "edtLinDig3BradescoCtaTriComCodigoBarra", "edtLinDig4BradescoCtaTriComCodigoBarra"},
                          "rgTipoLayoutBradescoCtaTriComCodigoBarra", "edtDataVencimentoCtaTriComCodigoBarra", "edtValorCtaTriComCodigoBarra",
                          "SpeedButton27", "SpeedButton13"),
        membroArrecadacao(33, "TabContasTributosComCodigoBarrasSantander", "Santander", "edtCodBarraSantanderCtaTriComCodigoBarra",
                          {"edtLinDig1SantanderCtaTriComCodigoBarra", "edtLinDig2SantanderCtaTriComCodigoBarra",
                           "edtLinDig3SantanderCtaTriComCodigoBarra", "edtLinDig4SantanderCtaTriComCodigoBarra"},
                          "rgTipoLayoutSantanderCtaTriComCodigoBarra", "edtDataVencimentoSantanderCtaTriComCodigoBarra",
                          "edtValorSantanderCtaTriComCodigoBarra", "SpeedButton24", "SpeedButton28"),
        membroArrecadacao(756, "TbSContasTributosComCodigoBarrasSicoob", "Sicoob", "EdtCodBarraSicoobCtaTriComCodigoBarra",
                          {"EdtLinDig1SicoobCtaTriComCodigoBarra", "EdtLinDig2SicoobCtaTriComCodigoBarra", "EdtLinDig3SicoobCtaTriComCodigoBarra",
                           "EdtLinDig4SicoobCtaTriComCodigoBarra"},
                          "RdGTipoLayoutTributosSicoob", "EdtDataVencimentoSicoobCtaTriComCodigoBarra", "edtValorSicoobCtaTriComCodigoBarra",
                          "SpeedButton30", "SpeedButton32"),
        membroArrecadacao(637, "tabSofisaContasTributosComCodigoBarras", "Sofisa", "EdtCodBarraSofisaCtaTriComCodigoBarra",
                          {"EdtLinDig1SofisaCtaTriComCodigoBarra", "EdtLinDig2SofisaCtaTriComCodigoBarra", "EdtLinDig3SofisaCtaTriComCodigoBarra",
                           "EdtLinDig4SofisaCtaTriComCodigoBarra"},
                          "RdGTipoLayoutTributosSofisa", "EdtDataVencimentoSofisaCtaTriComCodigoBarra", "edtValorSofisaCtaTriComCodigoBarra",
                          "btnCodBarraSofisaCtaTriComCodigoBarra", "btnSofisaCodBrrasLimpaLinhaDigitavel"),
        membroArrecadacao(41, "tabBanrisulContasTributosComCodigoBarras", "Banrisul", "EdtCodBarraBanrisulCtaTriComCodigoBarra",
                          {"EdtLinDig1BanrisulCtaTriComCodigoBarra", "edtLinDig2BanrisulCtaTriComCodigoBarra",
                           "edtLinDig3BanrisulCtaTriComCodigoBarra", "edtLinDig4BanrisulCtaTriComCodigoBarra"},
                          "RdGTipoLayoutTributosBanrisul", "edtDataVencimentoBanrisulCtaTriComCodigoBarra", "edtValorBanrisulCtaTriComCodigoBarra",
                          "SpeedButton39", "btnBanrisulCodBrrasLimpaLinhaDigitavel"),
    };
    return membros;
}

std::optional<TMembroArrecadacao> MembroArrecadacao(int banco, const QString& leiautePagfor)
{
    // Bank 237 has its collection page only under "CNAB 240"; this must be tested before the
    // search, which looks at nothing but the number.
    if (banco == 237 && leiautePagfor != QLatin1String("CNAB 240"))
        return std::nullopt;
    for (const TMembroArrecadacao& m : MembrosArrecadacao())
        if (m.banco == banco)
            return m;
    return std::nullopt;
}

std::optional<TBlocoRecusado> RecusaBlocoArrecadacao(const QString& bloco, const QString& bloco1)
{
    // An empty block is no error, so the user can leave a field that has not been filled yet.
    if (bloco.isEmpty())
        return std::nullopt;
    if (bloco.size() != 12)
        return TBlocoRecusado{TRecusaBloco::Tamanho,
                              QStringLiteral("Atenção! O Bloco da Linha digitável deverá conter 12 dígitos. Por favor verifique."), false};
    // The third character of block 1 decides the modulus for the other blocks, so none can be
    // verified until block 1 is complete. When block 1 itself is checked, the caller's two texts
    // are the same and this passes.
    if (bloco1.size() < 12)
        return TBlocoRecusado{TRecusaBloco::Bloco1,
                              QStringLiteral("Atenção! O Bloco 1 deve ser preenchido antes de preencher os demais blocos. Por favor verifique."),
                              false};
    const QChar identificador = bloco1.at(2);
    const int modulo = (identificador == u'6' || identificador == u'7') ? 10 : 11;
    const QChar digito = bloco.at(11);
    // A character other than a digit in the twelfth position is compared as 0.
    const int informado = (digito >= u'0' && digito <= u'9') ? digito.unicode() - u'0' : 0;
    if (DigitoModulo(bloco.left(11), modulo) != informado)
        return TBlocoRecusado{TRecusaBloco::Digito, QStringLiteral("Atenção! Dígito Verificardo não confere!"), true};
    return std::nullopt;
}

QString CodigoBarraDosBlocos(const QStringList& blocos)
{
    if (blocos.join(QString()).size() != 48)
        return {};
    QString codigo;
    // Drops the check digit of each 12-character block: 48 - 4 = 44 characters remain, the reverse
    // of the blocks built in DecompoeCodigoBarraArrecadacao.
    for (const QString& b : blocos)
        codigo += b.left(11);
    return codigo;
}
