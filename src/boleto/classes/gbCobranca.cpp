#include "src/boleto/classes/gbCobranca.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <map>
#include <utility>

#include "platform/data/Format.h"
#include "src/boleto/classes/gbCobBancos.h"
#include "src/frame/Rotinas.h"

EgbCobranca::EgbCobranca(const QString& mensagem)
    : std::runtime_error(mensagem.toStdString())
{
}

// Money --------------------------------------------------------------------------

Currency::Currency(double valor)
    : unidades_(std::llround(roundDecimal(valor, 4, RoundingMode::HalfAwayFromZero) * 10000.0))
{
}

std::int64_t Currency::Centavos() const
{
    const std::int64_t inteiros = unidades_ / 100;
    const std::int64_t resto = unidades_ % 100;
    if (resto >= 50)
        return inteiros + 1;
    if (resto <= -50)
        return inteiros - 1;
    return inteiros;
}

// The bank-class registry ------------------------------------------------------------

namespace {

struct ClasseRegistrada {
    TgbFabricaBanco fabrica;
    QStringList metodos;
};

// Filled with the library's own banks on first use, so that linking the library is
// enough to have them (a static registration per unit would be dropped by the linker
// from a static library that nothing else references).
std::map<QString, ClasseRegistrada>& gbRegistroClasses()
{
    static std::map<QString, ClasseRegistrada> registro = [] {
        std::map<QString, ClasseRegistrada> classes;
        for (auto& [nome, fabrica] : ClassesBancosNativos())
            classes[nome] = ClasseRegistrada{std::move(fabrica), MetodosBanco()};
        return classes;
    }();
    return registro;
}

std::function<QDate()>& gbRelogio()
{
    static std::function<QDate()> relogio;
    return relogio;
}

QString gbNomeClasse(const QString& codigo) { return QStringLiteral("TgbBanco") + AjustarTexto(codigo, 3); }

// The code a boleto of this account carries and its messages name: bank 229 charges
// through Bradesco.
QString gbCodigoBoleto(const TgbTitulo& titulo)
{
    const QString codigo = AjustarTexto(titulo.Cedente.ContaBancaria.Banco.Codigo(), 3);
    return codigo == QLatin1String("229") ? QStringLiteral("237") : codigo;
}

// The class of the title's account for one operation, or the operation's message.
std::unique_ptr<TgbBancoClasse> gbClasseDoTitulo(const TgbTitulo& titulo, const QString& metodo,
                                                 const QString& semClasse, const QString& semMetodo)
{
    bool faltaClasse = false;
    auto classe = CriarClasseBanco(gbNomeClasse(titulo.Cedente.ContaBancaria.Banco.Codigo()), metodo, &faltaClasse);
    if (!classe)
        throw EgbCobranca((faltaClasse ? semClasse : semMetodo).arg(gbCodigoBoleto(titulo)));
    return classe;
}

const QString gbSemBoletos = QStringLiteral("Os boletos para o banco %1 não estão disponíveis");

}  // namespace

QStringList MetodosBanco()
{
    return {QStringLiteral("GetNomeBanco"),       QStringLiteral("CalcularDigitoNossoNumero"),
            QStringLiteral("GetCampoLivreCodigoBarra"), QStringLiteral("FormatarBoleto"),
            QStringLiteral("GerarRemessa"),       QStringLiteral("LerRetorno")};
}

void RegistrarClasseBanco(const QString& nome, TgbFabricaBanco fabrica, const QStringList& metodos)
{
    gbRegistroClasses()[nome] = ClasseRegistrada{std::move(fabrica), metodos};
}

void RemoverClasseBanco(const QString& nome) { gbRegistroClasses().erase(nome); }

std::unique_ptr<TgbBancoClasse> CriarClasseBanco(const QString& nome, const QString& metodo, bool* semClasse)
{
    const auto& registro = gbRegistroClasses();
    const auto it = registro.find(nome);
    if (semClasse)
        *semClasse = it == registro.end();
    if (it == registro.end() || !it->second.metodos.contains(metodo))
        return nullptr;
    return it->second.fabrica();
}

bool FormatarBoletoTitulo(const TgbTitulo& ATitulo, QString& AAgenciaCodigoCedente, QString& ANossoNumero,
                          QString& ACarteira, QString& AEspecieDocumento, QString& AUsoBanco)
{
    const auto classe = CriarClasseBanco(gbNomeClasse(ATitulo.Cedente.ContaBancaria.Banco.Codigo()),
                                         QStringLiteral("FormatarBoleto"));
    if (!classe)
        return false;
    classe->FormatarBoleto(ATitulo, AAgenciaCodigoCedente, ANossoNumero, ACarteira, AEspecieDocumento, AUsoBanco);
    return true;
}

void setRelogioBoleto(std::function<QDate()> relogio) { gbRelogio() = std::move(relogio); }

QDate DataAtualBoleto()
{
    const auto& relogio = gbRelogio();
    return relogio ? relogio() : QDate::currentDate();
}

// Text and check digits ----------------------------------------------------------------

QString AjustarTexto(const QString& texto, int largura, bool alinharEsquerda, QChar preenchimento)
{
    if (largura <= 0)
        return {};
    const bool preenchimentoValido = (preenchimento >= u'0' && preenchimento <= u'9') ||
                                     (preenchimento >= u'A' && preenchimento <= u'Z') ||
                                     (preenchimento >= u'a' && preenchimento <= u'z');
    const QChar fill = preenchimentoValido ? preenchimento.toUpper() : QChar(u' ');

    static const QString sinais = QStringLiteral("`~'\"!@#$%^&*()_-+=|/\\{}[]:;,.<>");
    static const std::pair<QStringView, char16_t> acentos[] = {
        {u"ÀÁÂÃÄ", u'A'}, {u"Ç", u'C'}, {u"ÈÉÊË", u'E'}, {u"ÌÍÎÏ", u'I'},
        {u"Ñ", u'N'},     {u"ÒÓÔÕÖ", u'O'}, {u"ÙÚÛÜ", u'U'},
    };
    const qsizetype espaco = largura - texto.size();
    // Most fields are plain digits, which cleaning leaves as they are.
    if (std::all_of(texto.begin(), texto.end(), [](QChar c) { return c >= u'0' && c <= u'9'; })) {
        if (alinharEsquerda)
            return espaco > 0 ? texto + QString(espaco, fill) : texto.left(largura);
        return espaco > 0 ? QString(espaco, fill) + texto : texto.right(largura);
    }
    // The characters that stay as they are, by code (the bank files fit every field).
    static const std::array<bool, 128> mantidos = [] {
        std::array<bool, 128> m{};
        for (char16_t c = u'0'; c <= u'9'; ++c)
            m[c] = true;
        for (char16_t c = u'A'; c <= u'Z'; ++c)
            m[c] = m[c + 32] = true;
        m[u' '] = true;
        for (const QChar c : sinais)
            m[c.unicode()] = true;
        return m;
    }();
    const QString maiusculo = TrimTexto(texto.toUpper());
    QString limpo;
    limpo.reserve(maiusculo.size());
    for (const QChar c : maiusculo) {
        if (c.unicode() < 128 && mantidos[c.unicode()]) {
            limpo += c;
            continue;
        }
        QChar troca = u' ';
        for (const auto& [letras, letra] : acentos)
            if (letras.contains(c))
                troca = letra;
        limpo += troca;
    }
    const qsizetype falta = largura - limpo.size();
    if (alinharEsquerda)
        return falta > 0 ? limpo + QString(falta, fill) : limpo.left(largura);
    return falta > 0 ? QString(falta, fill) + limpo : limpo.right(largura);
}

QString DigitoModulo10(const QString& texto) { return QString::number(Modulo10Digito(texto, false)); }

QString DigitoModulo11(const QString& texto, int pesoMaximo, bool resto)
{
    return Modulo11(texto, pesoMaximo, resto);
}

QString DigitoModulo11Base9(const QString& texto) { return Modulo11(texto, 9, false); }

QString TextoFatorVencimento(const QDateTime& data)
{
    // Day 0 of the date-time values is 30/12/1899, the empty date.
    static const qint64 base = QDate(1997, 10, 7).toJulianDay();
    const QDate dia = data.isValid() ? data.date() : QDate(1899, 12, 30);
    qint64 dias = dia.toJulianDay() - base;
    // The day count is truncated toward zero: a time of day before the base date
    // brings a negative count one day nearer.
    if (dias < 0 && data.isValid() && data.time() > QTime(0, 0))
        ++dias;
    if (dias >= 10000)
        dias = (dias - 1000) % 9000 + 1000;
    return QString::number(dias);
}

QString AplicarMascara(const QString& mascara, const QString& texto) { return db::FormatMaskText(mascara, texto); }

QString RetirarZerosEsquerda(const QString& texto)
{
    for (qsizetype i = 0; i < texto.size(); ++i)
        if (texto[i] == u'-' || (texto[i] >= u'1' && texto[i] <= u'9'))
            return texto.mid(i);
    return {};
}

QString GerarPadraoBarras(const QString& codigo)
{
    static constexpr const char* elementos[10] = {"00110", "10001", "01001", "11000", "00101",
                                                  "10100", "01100", "00011", "10010", "01010"};
    for (const QChar c : codigo)
        if (c < u'0' || c > u'9')
            return QStringLiteral("Erro");
    const QString digitos = codigo.size() % 2 ? QStringLiteral("0") + codigo : codigo;
    QString padrao;
    padrao.reserve(4 + digitos.size() * 5 + 3);
    padrao += QLatin1String("0000");
    for (qsizetype i = 0; i + 1 < digitos.size(); i += 2) {
        const char* barras = elementos[digitos[i].unicode() - u'0'];
        const char* espacos = elementos[digitos[i + 1].unicode() - u'0'];
        for (int k = 0; k < 5; ++k) {
            padrao += QLatin1Char(barras[k]);
            padrao += QLatin1Char(espacos[k]);
        }
    }
    padrao += QLatin1String("100");
    return padrao;
}

// The objects ---------------------------------------------------------------------------

void TgbEndereco::Assign(const TgbEndereco& Source)
{
    Rua = Source.Rua;
    Numero = Source.Numero;
    Complemento = Source.Complemento;
    Bairro = Source.Bairro;
    Cidade = Source.Cidade;
    EMail = Source.EMail;
    estado_ = Source.estado_;
    cep_ = Source.cep_;
}

void TgbBanco::setCodigo(const QString& valor)
{
    const QString codigo = AjustarTexto(valor, 3);
    codigo_ = codigo == QLatin1String("000") ? QString() : codigo;
}

QString TgbBanco::Digito() const { return codigo_.isEmpty() ? QString() : DigitoModulo11(codigo_, 9); }

QString TgbBanco::Nome() const
{
    bool semClasse = false;
    const auto classe = CriarClasseBanco(gbNomeClasse(codigo_), QStringLiteral("GetNomeBanco"), &semClasse);
    if (!classe)
        throw EgbCobranca((semClasse ? QStringLiteral("O banco %1 não está disponível")
                                     : QStringLiteral("O nome do banco %1 não está disponível"))
                              .arg(AjustarTexto(codigo_, 3)));
    return classe->GetNomeBanco();
}

void TgbBanco::Assign(const TgbBanco& Source) { setCodigo(Source.codigo_); }

void TgbContaBancaria::Assign(const TgbContaBancaria& Source)
{
    Banco.Assign(Source.Banco);
    CodigoAgencia = Source.CodigoAgencia;
    DigitoAgencia = Source.DigitoAgencia;
    PostoAgencia = Source.PostoAgencia;
    NumeroConta = Source.NumeroConta;
    DigitoConta = Source.DigitoConta;
    NomeCliente = Source.NomeCliente;
    TipoConta = Source.TipoConta;
    UsoBanco = Source.UsoBanco;
    TipoContrato = Source.TipoContrato;
    NumeroContrato = Source.NumeroContrato;
    DigitoContrato = Source.DigitoContrato;
}

void TgbPessoa::Assign(const TgbPessoa& Source)
{
    TipoInscricao = Source.TipoInscricao;
    NumeroCPFCGC = Source.NumeroCPFCGC;
    Nome = Source.Nome;
    EnderecoCedente = Source.EnderecoCedente;
    RazaoSocial = Source.RazaoSocial;
    Endereco.Assign(Source.Endereco);
    ContaBancaria.Assign(Source.ContaBancaria);
}

void TgbCedente::Assign(const TgbCedente& Source)
{
    TgbPessoa::Assign(Source);
    CodigoConvenio = Source.CodigoConvenio;
    CodigoCedente = Source.CodigoCedente;
    DigitoCodigoCedente = Source.DigitoCodigoCedente;
    LinhaDigitavelRecibPagador = Source.LinhaDigitavelRecibPagador;
    Cedente7posicoes = Source.Cedente7posicoes;
}

TgbTitulo::TgbTitulo()
    : LocalPagamento(QStringLiteral("PAGÁVEL EM QUALQUER BANCO ATÉ O VENCIMENTO"))
{
}

TgbTitulo::~TgbTitulo() = default;

void TgbTitulo::Assign(const TgbTitulo& Source)
{
    OcorrenciaOriginal = Source.OcorrenciaOriginal;
    TipoOcorrencia = Source.TipoOcorrencia;
    MotivoRejeicaoComando = Source.MotivoRejeicaoComando;
    Cedente.Assign(Source.Cedente);
    Sacado.Assign(Source.Sacado);
    SacadoAvalista.Assign(Source.SacadoAvalista);
    LocalPagamento = Source.LocalPagamento;
    SeuNumero = Source.SeuNumero;
    NossoNumero = Source.NossoNumero;
    NumeroDocumento = Source.NumeroDocumento;
    Carteira = Source.Carteira;
    AceiteDocumento = Source.AceiteDocumento;
    ImprimeComprovanteEntrega = Source.ImprimeComprovanteEntrega;
    ImprimeFichaRegistro = Source.ImprimeFichaRegistro;
    EspecieDocumento = Source.EspecieDocumento;
    DataProcessamento = Source.DataProcessamento;
    DataDocumento = Source.DataDocumento;
    DataVencimento = Source.DataVencimento;
    DataOcorrencia = Source.DataOcorrencia;
    DataCredito = Source.DataCredito;
    DataAbatimento = Source.DataAbatimento;
    DataDesconto = Source.DataDesconto;
    DataMoraJuros = Source.DataMoraJuros;
    DataProtesto = Source.DataProtesto;
    DataBaixa = Source.DataBaixa;
    ValorDocumento = Source.ValorDocumento;
    ValorDespesaCobranca = Source.ValorDespesaCobranca;
    ValorAbatimento = Source.ValorAbatimento;
    ValorDesconto = Source.ValorDesconto;
    ValorMoraJuros = Source.ValorMoraJuros;
    ValorIOF = Source.ValorIOF;
    ValorOutrasDespesas = Source.ValorOutrasDespesas;
    ValorOutrosCreditos = Source.ValorOutrosCreditos;
    DescontoAbatimento = Source.DescontoAbatimento;
    ValorCobrado = Source.ValorCobrado;
    Instrucoes = Source.Instrucoes;
    EmissaoBoleto = Source.EmissaoBoleto;
    Parcela = Source.Parcela;
    TipoIdentificadorBoleto = Source.TipoIdentificadorBoleto;
    CobrancaRegistrada = Source.CobrancaRegistrada;
    GeraObsevacaoPadraoVariaveis = Source.GeraObsevacaoPadraoVariaveis;
}

QString TgbTitulo::DigitoNossoNumero() const
{
    const auto classe = gbClasseDoTitulo(
        *this, QStringLiteral("CalcularDigitoNossoNumero"), gbSemBoletos,
        QStringLiteral("O cálculo do dígito do nosso número para o banco %1 não está disponível"));
    return classe->CalcularDigitoNossoNumero(*this);
}

std::unique_ptr<TgbCobCodBar> TgbTitulo::CodigoBarra()
{
    auto codigoBarra = std::make_unique<TgbCobCodBar>();
    const QString banco = gbCodigoBoleto(*this);
    const QString fator = AjustarTexto(TextoFatorVencimento(DataVencimento), 4);
    // Ten digits of cents hold up to 99.999.999,99; anything else would give a code
    // that no bank reads.
    const std::int64_t centavos = ValorDocumento.Centavos();
    if (ValorDocumento < Currency() || centavos > 9999999999LL)
        throw EgbCobranca(
            QStringLiteral("O valor %1 do título de nosso número \"%2\" não cabe no código de barras do boleto: "
                           "o valor do documento deve estar entre 0,00 e 99.999.999,99.")
                .arg(db::FormatFloat(QStringLiteral("#,##0.00"), ValorDocumento.ToDouble()), NossoNumero));
    const QString valor = QString::number(centavos).rightJustified(10, u'0');
    const auto classe = gbClasseDoTitulo(
        *this, QStringLiteral("GetCampoLivreCodigoBarra"), gbSemBoletos,
        QStringLiteral("A geração de código de barras para títulos do banco %1 não está disponível"));
    const QString campoLivre = classe->GetCampoLivreCodigoBarra(*this);
    const QString semDigito = banco + u'9' + fator + valor + campoLivre;
    ChaveASBACE = banco == QLatin1String("021") ? campoLivre : QString();
    const int digito = DigitoGeralBoleto(semDigito);
    codigoBarra->Codigo = semDigito.left(4) + QChar(u'0' + digito) + semDigito.mid(4);
    return codigoBarra;
}

QString TgbTitulo::ModuloHsbc(const QString& Valor1, const QString& Valor2, const QString& Valor3) const
{
    double soma = 0;
    for (const QString& texto : {Valor1, Valor2, Valor3}) {
        const auto valor = db::StrToFloat(texto);
        if (!valor)
            throw EConvertError(QStringLiteral("'%1' não é um valor de ponto flutuante válido").arg(texto));
        soma += *valor;
    }
    // Fifteen significant digits, as the workstation writes a number: 0,1 + 0,2 is 0,3.
    return QString::number(soma, 'g', 15).replace(u'.', u',');
}

// The barcode ---------------------------------------------------------------------------

QString TgbCobCodBar::LinhaDigitavel() const
{
    const auto grupo = [](const QString& digitos, int antes) {
        const QString comDigito = digitos + DigitoModulo10(digitos);
        return comDigito.left(antes) + u'.' + comDigito.mid(antes);
    };
    return grupo(Codigo.mid(0, 4) + Codigo.mid(19, 5), 5) + u' ' + grupo(Codigo.mid(24, 10), 5) + u' ' +
           grupo(Codigo.mid(34, 10), 5) + u' ' + Codigo.mid(4, 1) + u' ' + Codigo.mid(5, 14);
}

QImage TgbCobCodBar::Imagem() const
{
    const QString padrao = GerarPadraoBarras(Codigo);
    // A code that is not all digits has no bars: the picture is empty (width 0), where
    // the printed page shows the word "Erro".
    if (padrao == QLatin1String("Erro"))
        return QImage();
    int largura = 0;
    for (const QChar e : padrao)
        largura += e == u'1' ? 3 : 1;
    QImage imagem(largura, 50, QImage::Format_RGB32);
    imagem.fill(Qt::white);
    int x = 0;
    for (qsizetype i = 0; i < padrao.size(); ++i) {
        const int w = padrao[i] == u'1' ? 3 : 1;
        if (i % 2 == 0)
            for (int y = 0; y < 50; ++y) {
                auto* linha = reinterpret_cast<QRgb*>(imagem.scanLine(y));
                for (int k = 0; k < w; ++k)
                    linha[x + k] = qRgb(0, 0, 0);
            }
        x += w;
    }
    return imagem;
}

// The list of titles ------------------------------------------------------------------------

int TgbTituloList::Add(const TgbTitulo& ATitulo)
{
    auto copia = std::make_unique<TgbTitulo>();
    copia->Assign(ATitulo);
    itens_.push_back(std::move(copia));
    return Count() - 1;
}

void TgbTituloList::Insert(int Index, std::unique_ptr<TgbTitulo> ATitulo)
{
    if (Index < 0 || Index > Count())
        throw std::out_of_range("TgbTituloList::Insert: índice fora da lista");
    itens_.insert(itens_.begin() + Index, std::move(ATitulo));
}

void TgbTituloList::SetItem(int Index, std::unique_ptr<TgbTitulo> ATitulo)
{
    if (Index < 0 || Index >= Count())
        throw std::out_of_range("TgbTituloList::SetItem: índice fora da lista");
    itens_[std::size_t(Index)] = std::move(ATitulo);
}

TgbTitulo& TgbTituloList::GetItem(int Index) const
{
    if (Index < 0 || Index >= Count())
        throw std::out_of_range("TgbTituloList::GetItem: índice fora da lista");
    return *itens_[std::size_t(Index)];
}

int TgbTituloList::IndexOf(const TgbTitulo* ATitulo) const
{
    for (int i = 0; i < Count(); ++i)
        if (itens_[std::size_t(i)].get() == ATitulo)
            return i;
    return -1;
}

int TgbTituloList::Remove(const TgbTitulo* ATitulo)
{
    const int indice = IndexOf(ATitulo);
    if (indice >= 0)
        itens_.erase(itens_.begin() + indice);
    return indice;
}
