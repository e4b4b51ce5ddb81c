#include "src/boleto/classes/gbCobCNAB.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#include <algorithm>
#include <stdexcept>
#include <unordered_map>
#include <utility>

#include "platform/data/Format.h"
#include "platform/report/TextPrinter.h"
#include "src/boleto/classes/gbCobRegras.h"
#include "src/frame/Rotinas.h"

namespace {

// Day 0 of the date-time values: a date not set writes and compares as this one. Day
// and time are taken apart from the date-time, since building a local date-time asks
// the system for its time zone, which a file of thousands of dates would feel.
QDate cnabDia(const QDateTime& data) { return data.isValid() ? data.date() : QDate(1899, 12, 30); }
QTime cnabHora(const QDateTime& data) { return data.isValid() ? data.time() : QTime(0, 0); }
QDateTime cnabDataOuDiaZero(const QDateTime& data)
{
    return data.isValid() ? data : QDateTime(QDate(1899, 12, 30), QTime(0, 0));
}

qint64 cnabMilissegundos(const QDateTime& data)
{
    return cnabDia(data).toJulianDay() * 86400000LL + cnabHora(data).msecsSinceStartOfDay();
}

// "1.234,56", from the exact cents.
QString cnabValorTexto(Currency valor)
{
    const std::int64_t centavos = valor.Centavos();
    const std::int64_t absoluto = centavos < 0 ? -centavos : centavos;
    QString inteiros = QString::number(absoluto / 100);
    for (qsizetype i = inteiros.size() - 3; i > 0; i -= 3)
        inteiros.insert(i, u'.');
    return (centavos < 0 ? QStringLiteral("-") : QString()) + inteiros + u',' +
           QString::number(absoluto % 100).rightJustified(2, u'0');
}

QString cnabDataTexto(const QDateTime& data) { return db::FormatDate(QStringLiteral("dd/mm/yyyy"), data.date()); }

// A mask that starts with "!" takes the value aligned to its right end, blanks filling
// the places left over on the left.
QString cnabMascaraDireita(const QString& mascara, const QString& valor)
{
    const db::EditMask m = db::SplitEditMask(mascara);
    int lugares = 0;
    for (qsizetype i = 0; i < m.mask.size(); ++i) {
        if (m.mask[i] == u'\\') {
            ++i;
            continue;
        }
        if (m.mask[i] == u'#' || m.mask[i] == u'0' || m.mask[i] == u'9')
            ++lugares;
    }
    const QString alinhado = valor.size() >= lugares ? valor.right(lugares) : QString(lugares - valor.size(), u' ') + valor;
    return AplicarMascara(mascara, alinhado);
}

void cnabLinhasPessoa(QStringList& r, const TgbPessoa& p)
{
    switch (p.TipoInscricao) {
    case tiPessoaFisica:
        r << QStringLiteral(" Nome / CPF      : ") + p.Nome + QStringLiteral(" / ") +
                 cnabMascaraDireita(QStringLiteral("!###\\.###\\.###\\.###\\-##;0; "), p.NumeroCPFCGC);
        break;
    case tiPessoaJuridica:
        r << QStringLiteral(" Nome / CNPJ     : ") + p.Nome + QStringLiteral(" / ") +
                 cnabMascaraDireita(QStringLiteral("!##\\.###\\.###\\/####\\-##;0; "), p.NumeroCPFCGC);
        break;
    default:
        r << QStringLiteral(" Nome / Inscrição: ") + p.Nome + QStringLiteral(" / ") + p.NumeroCPFCGC;
        break;
    }
    const TgbEndereco& e = p.Endereco;
    if (!TrimTexto(e.Rua + e.Numero + e.Complemento + e.Bairro + e.Cidade + e.Estado() + e.CEP()).isEmpty())
        // All eight digits of the postal code: the five-and-two mask the report had
        // dropped the last one.
        r << QStringLiteral(" Endereço        : ") + e.Rua + u' ' + e.Numero + u' ' + e.Complemento + QStringLiteral(" - ") +
                 e.Bairro + QStringLiteral(" - ") + e.Cidade + QStringLiteral(" - ") + e.Estado() + QStringLiteral(" - ") +
                 AplicarMascara(QStringLiteral("#####\\-###;0; "), e.CEP());
    const TgbContaBancaria& c = p.ContaBancaria;
    if (!TrimTexto(c.Banco.Codigo()).isEmpty())
        r << QStringLiteral(" Banco/Ag./Conta : ") + c.Banco.Codigo() + u'-' + c.Banco.Digito() + QStringLiteral(" - ") +
                 c.Banco.Nome() + QStringLiteral(" / ") + TrimTexto(c.CodigoAgencia) + QStringLiteral(" / ") +
                 TrimTexto(c.NumeroConta) + u'-' + TrimTexto(c.DigitoConta);
}

// Delphi's Trim: every character up to the blank, line breaks included.
QString cnabAparaControles(const QString& texto)
{
    qsizetype inicio = 0;
    qsizetype fim = texto.size();
    while (inicio < fim && texto[inicio].unicode() <= u' ')
        ++inicio;
    while (fim > inicio && texto[fim - 1].unicode() <= u' ')
        --fim;
    return texto.mid(inicio, fim - inicio);
}

}  // namespace

// The line builder ------------------------------------------------------------------

TgbLinhaCNAB::TgbLinhaCNAB(int tamanho, QString nossoNumero)
    : tamanho_(tamanho),
      nossoNumero_(std::move(nossoNumero))
{
    linha_.reserve(tamanho);
}

TgbLinhaCNAB& TgbLinhaCNAB::N(const QString& valor, int n)
{
    linha_ += gbDir0(valor, n);
    return *this;
}

TgbLinhaCNAB& TgbLinhaCNAB::X(const QString& valor, int n)
{
    linha_ += gbEsq(valor, n);
    return *this;
}

TgbLinhaCNAB& TgbLinhaCNAB::X0(const QString& valor, int n)
{
    linha_ += gbEsq0(valor, n);
    return *this;
}

TgbLinhaCNAB& TgbLinhaCNAB::XB(const QString& valor, int n)
{
    linha_ += gbDirBrancos(valor, n);
    return *this;
}

TgbLinhaCNAB& TgbLinhaCNAB::V(Currency valor, int n)
{
    const std::int64_t centavos = valor.Centavos();
    const QString digitos = QString::number(centavos);
    if (centavos < 0 || digitos.size() > n)
        throw EgbCobranca(QStringLiteral("O valor %1 do título de nosso número \"%2\" não cabe no arquivo remessa: "
                                         "o campo de %3 dígitos aceita valores entre 0,00 e %4.")
                              .arg(cnabValorTexto(valor), nossoNumero_)
                              .arg(n)
                              .arg(cnabValorTexto(Currency::FromUnidades(QString(n, u'9').toLongLong() * 100))));
    linha_ += QString(n - digitos.size(), u'0') + digitos;
    return *this;
}

TgbLinhaCNAB& TgbLinhaCNAB::Literal(const QString& texto)
{
    linha_ += texto;
    return *this;
}

TgbLinhaCNAB& TgbLinhaCNAB::Brancos(int n)
{
    linha_ += QString(n, u' ');
    return *this;
}

TgbLinhaCNAB& TgbLinhaCNAB::Zeros(int n)
{
    linha_ += QString(n, u'0');
    return *this;
}

TgbLinhaCNAB& TgbLinhaCNAB::Data(const QDateTime& data, const QString& padrao)
{
    // The three patterns of the bank files, written digit by digit: a remittance
    // writes several dates on each of its thousands of lines.
    const auto dois = [this](int valor) {
        linha_ += QChar(u'0' + valor / 10 % 10);
        linha_ += QChar(u'0' + valor % 10);
    };
    if (padrao == QLatin1String("hhmmss")) {
        const QTime hora = cnabHora(data);
        dois(hora.hour());
        dois(hora.minute());
        dois(hora.second());
    } else if (padrao == QLatin1String("ddmmyy") || padrao == QLatin1String("ddmmyyyy")) {
        const QDate dia = cnabDia(data);
        dois(dia.day());
        dois(dia.month());
        if (padrao.size() == 8)
            dois(dia.year() / 100);
        dois(dia.year() % 100);
    } else {
        linha_ += db::FormatDateTime(padrao, cnabDataOuDiaZero(data));
    }
    return *this;
}

QString TgbLinhaCNAB::Fechar() const
{
    if (linha_.size() != tamanho_)
        throw std::logic_error(QStringLiteral("Linha de arquivo CNAB com %1 caracteres em vez de %2")
                                   .arg(linha_.size())
                                   .arg(tamanho_)
                                   .toStdString());
    return linha_;
}

// Reading fields ----------------------------------------------------------------------

QString CampoCNAB(const QString& linha, int de, int ate) { return linha.mid(de - 1, ate - de + 1); }

namespace {

// Leading blanks and a sign, then digits only.
bool cnabInteiro(const QString& texto, qint64& valor)
{
    qsizetype i = 0;
    while (i < texto.size() && texto[i] == u' ')
        ++i;
    bool negativo = false;
    if (i < texto.size() && (texto[i] == u'-' || texto[i] == u'+'))
        negativo = texto[i++] == u'-';
    if (i == texto.size())
        return false;
    qint64 v = 0;
    for (; i < texto.size(); ++i) {
        if (texto[i] < u'0' || texto[i] > u'9' || v > 99999999999999999LL)
            return false;
        v = v * 10 + (texto[i].unicode() - u'0');
    }
    valor = negativo ? -v : v;
    return true;
}

}  // namespace

int InteiroCNAB(const QString& texto, bool aparar)
{
    const QString t = aparar ? TrimTexto(texto) : texto;
    qint64 valor = 0;
    if (!cnabInteiro(t, valor) || valor > 2147483647LL || valor < -2147483648LL)
        throw EConvertError(QStringLiteral("'%1' não é um valor inteiro válido").arg(t));
    return int(valor);
}

Currency ValorCNAB(const QString& texto, bool aparar)
{
    const QString t = aparar ? TrimTexto(texto) : texto;
    qint64 centavos = 0;
    if (!cnabInteiro(t, centavos))
        throw EConvertError(QStringLiteral("'%1' não é um valor de ponto flutuante válido").arg(t));
    return Currency::FromUnidades(centavos * 100);
}

QDateTime DataCNAB(const QString& texto)
{
    if (TrimTexto(texto).isEmpty() || std::all_of(texto.begin(), texto.end(), [](QChar c) { return c == u'0'; }))
        return {};
    const bool digitos = std::all_of(texto.begin(), texto.end(), [](QChar c) { return c >= u'0' && c <= u'9'; });
    QDate data;
    if (digitos && texto.size() == 6) {
        const int ano = texto.mid(4, 2).toInt();
        data = QDate(ano > 69 ? 1900 + ano : 2000 + ano, texto.mid(2, 2).toInt(), texto.mid(0, 2).toInt());
    } else if (digitos && texto.size() == 8) {
        data = QDate(texto.mid(4, 4).toInt(), texto.mid(2, 2).toInt(), texto.mid(0, 2).toInt());
    }
    if (!data.isValid())
        throw EConvertError(QStringLiteral("'%1' não é uma data válida").arg(texto));
    // The dates of a return repeat from line to line (due and credit dates), and each
    // local date-time built asks the system for its time zone.
    thread_local std::unordered_map<qint64, QDateTime> datas;
    if (datas.size() > 4096)
        datas.clear();
    auto [posicao, nova] = datas.try_emplace(data.toJulianDay());
    if (nova)
        posicao->second = QDateTime(data, QTime(0, 0));
    return posicao->second;
}

void LerValoresRetornoCNAB400(const QString& linha, TgbTitulo& titulo)
{
    titulo.ValorDocumento = ValorCNAB(CampoCNAB(linha, 153, 165));
    titulo.ValorDespesaCobranca = ValorCNAB(CampoCNAB(linha, 176, 188));
    titulo.ValorIOF = ValorCNAB(CampoCNAB(linha, 215, 227));
    titulo.ValorAbatimento = ValorCNAB(CampoCNAB(linha, 228, 240));
    titulo.ValorDesconto = ValorCNAB(CampoCNAB(linha, 241, 253));
    titulo.ValorMoraJuros = ValorCNAB(CampoCNAB(linha, 267, 279));
    titulo.ValorOutrosCreditos = ValorCNAB(CampoCNAB(linha, 280, 292), true);
}

void ExigeTitulosRemessa(const TgbCobranca& cobranca)
{
    if (cobranca.Titulos.Count() == 0)
        throw EgbCobranca(QStringLiteral("Não há títulos para gerar remessa"));
}

void ExigeLinhasRetorno(const QStringList& linhas)
{
    if (linhas.isEmpty())
        throw EgbCobranca(QStringLiteral("O retorno está vazio. Não há dados para processar"));
}

void ExigeBancoRetorno(const QString& codigoLido, const QString& codigo, const QString& nome)
{
    if (codigoLido != codigo)
        throw EgbCobranca(QStringLiteral("Este não é um retorno de cobrança do banco %1 - %2").arg(codigo, nome));
}

QString TrailerRemessaCNAB400(int titulos)
{
    return TgbLinhaCNAB(400).Literal(QStringLiteral("9")).Brancos(393).N(QString::number(titulos + 2), 6).Fechar();
}

QString InstrucoesCNAB(const TgbTitulo& titulo)
{
    QString texto = cnabAparaControles(titulo.Instrucoes.join(QStringLiteral("\r\n")));
    texto.replace(u'\r', u' ').replace(u'\n', u' ');
    return texto;
}

qint64 DiasEntreCNAB(const QDateTime& de, const QDateTime& ate)
{
    return (cnabMilissegundos(ate) - cnabMilissegundos(de)) / 86400000LL;
}

bool DataPosterior(const QDateTime& data, const QDateTime& referencia)
{
    return cnabMilissegundos(data) > cnabMilissegundos(referencia);
}

QString TextoTipoOcorrencia(TTipoOcorrencia tipo)
{
    switch (tipo) {
    case toRemessaRegistrar: return QStringLiteral("Registrar o título no banco");
    case toRemessaBaixar: return QStringLiteral("Baixar o título no banco");
    case toRemessaDebitarEmConta: return QStringLiteral("Debitar em conta");
    case toRemessaConcederAbatimento: return QStringLiteral("Conceder abatimento");
    case toRemessaCancelarAbatimento: return QStringLiteral("Cancelar abatimento");
    case toRemessaConcederDesconto: return QStringLiteral("Conceder desconto");
    case toRemessaCancelarDesconto: return QStringLiteral("Cancelar desconto");
    case toRemessaAlterarVencimento: return QStringLiteral("Alterar vencimento");
    case toRemessaProtestar: return QStringLiteral("Protestar o título");
    case toRemessaCancelarInstrucaoProtesto: return QStringLiteral("Cancelar instrução de protesto");
    case toRemessaDispensarJuros: return QStringLiteral("Dispensar juros");
    case toRemessaAlterarNomeEnderecoSacado: return QStringLiteral("Alterar nome e endereço do sacado");
    case toRemessaOutrasOcorrencias: return QStringLiteral("Outras ocorrências de remessa");
    case toRetornoRegistroConfirmado: return QStringLiteral("Registro do título foi confirmado");
    case toRetornoRegistroRecusado: return QStringLiteral("Registro do título foi recusado");
    case toRetornoComandoRecusado: return QStringLiteral("Comando recusado");
    case toRetornoLiquidado: return QStringLiteral("O título foi liquidado");
    case toRetornoBaixado: return QStringLiteral("O título foi baixado");
    case toRetornoRecebimentoInstrucaoBaixar: return QStringLiteral("Recebimento de instrução para baixar título");
    case toRetornoBaixaOuLiquidacaoEstornada: return QStringLiteral("Baixa / liquidação estornada");
    case toRetornoTituloEmSer: return QStringLiteral("Título em ser");
    case toRetornoRecebimentoInstrucaoConcederAbatimento:
        return QStringLiteral("Recebimento de instrução para conceder abatimento");
    case toRetornoAbatimentoConcedido: return QStringLiteral("Abatimento concedido");
    case toRetornoRecebimentoInstrucaoCancelarAbatimento:
        return QStringLiteral("Recebimento de instrução para cancelar abatimento");
    case toRetornoAbatimentoCancelado: return QStringLiteral("Abatimento cancelado");
    case toRetornoRecebimentoInstrucaoConcederDesconto:
        return QStringLiteral("Recebimento de instrução para conceder desconto");
    case toRetornoDescontoConcedido: return QStringLiteral("Desconto concedido");
    case toRetornoRecebimentoInstrucaoCancelarDesconto:
        return QStringLiteral("Recebimento de instrução para cancelar desconto");
    case toRetornoDescontoCancelado: return QStringLiteral("Desconto cancelado");
    case toRetornoRecebimentoInstrucaoAlterarDados: return QStringLiteral("Recebimento de instrução para alterar dados");
    case toRetornoDadosAlterados: return QStringLiteral("Dados alterados");
    case toRetornoRecebimentoInstrucaoAlterarVencimento:
        return QStringLiteral("Recebimento de instrução para alterar vencimento");
    case toRetornoVencimentoAlterado: return QStringLiteral("Vencimento alterado");
    case toRetornoRecebimentoInstrucaoProtestar: return QStringLiteral("Recebimento de instrução para protestar título");
    case toRetornoProtestado: return QStringLiteral("Título protestado");
    case toRetornoRecebimentoInstrucaoSustarProtesto: return QStringLiteral("Recebimento de instrução para sustar protesto");
    case toRetornoProtestoSustado: return QStringLiteral("Protesto sustado");
    case toRetornoDebitoEmConta: return QStringLiteral("Debitado em conta");
    case toRetornoRecebimentoInstrucaoAlterarNomeSacado:
        return QStringLiteral("Recebimento de instrução para alterar nome do sacado");
    case toRetornoNomeSacadoAlterado: return QStringLiteral("Nome do sacado alterado");
    case toRetornoRecebimentoInstrucaoAlterarEnderecoSacado:
        return QStringLiteral("Recebimento instrução para alterar endereço do sacado");
    case toRetornoEnderecoSacadoAlterado: return QStringLiteral("Endereço do sacado alterado");
    case toRetornoEncaminhadoACartorio: return QStringLiteral("Título encaminhado para cartório");
    case toRetornoRetiradoDeCartorio: return QStringLiteral("Título retirado do cartório");
    case toRetornoRecebimentoInstrucaoDispensarJuros: return QStringLiteral("Recebimento de instrucão para dispensar juros");
    case toRetornoJurosDispensados: return QStringLiteral("Juros dispensados");
    case toRetornoManutencaoTituloVencido: return QStringLiteral("Manutenção de título vencido");
    case toRetornoRecebimentoInstrucaoAlterarTipoCobranca:
        return QStringLiteral("Recebimento de instrução para alterar tipo de cobrança");
    case toRetornoTipoCobrancaAlterado: return QStringLiteral("Tipo de cobrança alterado");
    case toRetornoDespesasProtesto: return QStringLiteral("Despesas com protesto");
    case toRetornoDespesasSustacaoProtesto: return QStringLiteral("Despesas com sustação de protesto");
    case toRetornoProtestoOuSustacaoEstornado: return QStringLiteral("Protesto ou sustação estornado");
    case toRetornoDebitoTarifas: return QStringLiteral("Débito de tarifas");
    case toRetornoOutrasOcorrencias: return QStringLiteral("Outra ocorrência de retorno");
    default: return QStringLiteral("Outra ocorrência não identificada");
    }
}

// The collection's operations ------------------------------------------------------------

namespace {

std::unique_ptr<TgbBancoClasse> cnabClasseArquivo(const QString& codigo, const QString& metodo, const QString& semMetodo)
{
    bool semClasse = false;
    auto classe = CriarClasseBanco(QStringLiteral("TgbBanco") + codigo, metodo, &semClasse);
    if (!classe)
        throw EgbCobranca(
            (semClasse ? QStringLiteral("Processamento de arquivos remessa / retorno para o banco %1 não está disponível")
                       : semMetodo)
                .arg(codigo));
    return classe;
}

}  // namespace

bool TgbCobranca::GerarRemessa()
{
    if (Titulos.Count() == 0)
        throw EgbCobranca(QStringLiteral("Não há títulos para gerar arquivo remessa. A coleção de títulos está vazia"));
    if (TipoMovimento != tmRemessa && TipoMovimento != tmRemessaTeste)
        TipoMovimento = tmRemessa;
    const QString codigo = gbDir0(Titulos[0].Cedente.ContaBancaria.Banco.Codigo(), 3);
    const auto classe = cnabClasseArquivo(codigo, QStringLiteral("GerarRemessa"),
                                          QStringLiteral("A geração de arquivo remessa para o banco %1 não está disponível"));
    QStringList linhas;
    const bool gravar = classe->GerarRemessa(*this, linhas);
    if (!gravar)
        return false;
    QString texto;
    texto.reserve(linhas.size() * 402);
    for (const QString& linha : linhas) {
        texto += linha;
        texto += QLatin1String("\r\n");
    }
    // The old file stays whole until the new one is complete.
    QSaveFile arquivo(NomeArquivo);
    if (!arquivo.open(QIODevice::WriteOnly) ||
        arquivo.write(report::encodeText(texto, report::TextEncoding::Windows1252)) < 0 || !arquivo.commit())
        throw EgbCobranca(
            QStringLiteral("Não foi possível gravar o arquivo remessa %1: %2").arg(NomeArquivo, arquivo.errorString()));
    return true;
}

bool TgbCobranca::LerRetorno()
{
    Titulos.Clear();
    if (!QFileInfo::exists(NomeArquivo))
        throw EgbCobranca(QStringLiteral("O arquivo %1 não foi localizado").arg(NomeArquivo));
    QFile arquivo(NomeArquivo);
    if (!arquivo.open(QIODevice::ReadOnly))
        throw EgbCobranca(QStringLiteral("Não foi possível ler o arquivo %1: %2").arg(NomeArquivo, arquivo.errorString()));
    QString texto = report::decodeText(arquivo.readAll(), report::TextEncoding::Windows1252);
    // Lines end by CR LF, CR or LF; a break at the end opens no further line.
    texto.replace(QLatin1String("\r\n"), QLatin1String("\n")).replace(u'\r', u'\n');
    if (texto.endsWith(u'\n'))
        texto.chop(1);
    QStringList linhas = texto.isEmpty() ? QStringList() : texto.split(u'\n');
    if (linhas.size() < 3)
        return false;

    QString codigo;
    const qsizetype tamanho = linhas[0].size();
    if (tamanho == 240) {
        LayoutArquivo = laCNAB240;
        if (CampoCNAB(linhas[0], 143, 143) != QLatin1String("2"))
            throw EgbCobranca(NomeArquivo + QStringLiteral(" não é um arquivo de retorno de cobrança com layout CNAB240"));
        codigo = CampoCNAB(linhas[0], 1, 3);
    } else if (tamanho == 400) {
        LayoutArquivo = laCNAB400;
        if (CampoCNAB(linhas[0], 1, 19) != QLatin1String("02RETORNO01COBRANCA"))
            throw EgbCobranca(NomeArquivo + QStringLiteral(" não é um arquivo de retorno de cobrança com layout CNAB400"));
        codigo = CampoCNAB(linhas[0], 77, 79);
    } else {
        LayoutArquivo = laOutro;
        throw EgbCobranca(NomeArquivo +
                          QStringLiteral(" não é um arquivo de retorno de cobrança com layout CNAB240 ou CNAB400"));
    }
    TipoMovimento = tmRetorno;
    const auto classe =
        cnabClasseArquivo(gbDir0(codigo, 3), QStringLiteral("LerRetorno"),
                          QStringLiteral("O processamento de arquivo retorno do banco %1 não está disponível"));
    classe->LerRetorno(*this, linhas);
    return true;
}

QStringList TgbCobranca::GerarRelatorio() const
{
    QStringList r;
    const QString igual(80, u'=');
    r << igual << QString();
    r << QStringLiteral("Nome do arquivo  : ") + NomeArquivo;
    r << QStringLiteral("Número do arquivo: ") + QString::number(NumeroArquivo);
    r << QStringLiteral("Data do arquivo  : ") + db::DateTimeToStr(cnabDataOuDiaZero(DataArquivo));
    switch (LayoutArquivo) {
    case laCNAB240: r << QStringLiteral("Layout do arquivo: CNAB240"); break;
    case laCNAB400: r << QStringLiteral("Layout do arquivo: CNAB400"); break;
    default: r << QStringLiteral("Layout do arquivo: Outro"); break;
    }
    switch (TipoMovimento) {
    case tmRemessa: r << QStringLiteral("Tipo de movimento: Remessa"); break;
    case tmRetorno: r << QStringLiteral("Tipo de movimento: Retorno"); break;
    case tmRemessaTeste: r << QStringLiteral("Tipo de movimento: Remessa - Teste"); break;
    case tmRetornoTeste: r << QStringLiteral("Tipo de movimento: Retorno - Teste"); break;
    default: r << QStringLiteral("Tipo de movimento: Outro"); break;
    }
    r << QString() << igual;

    const Currency zero;
    for (int i = 0; i < Titulos.Count(); ++i) {
        const TgbTitulo& t = Titulos[i];
        r << QString() << QStringLiteral("Tipo ocorrência  : ") + TextoTipoOcorrencia(t.TipoOcorrencia);
        const auto seTexto = [&r](const char* rotulo, const QString& valor) {
            if (!TrimTexto(valor).isEmpty())
                r << QString::fromUtf8(rotulo) + valor;
        };
        seTexto("Motivo rejeição  : ", t.MotivoRejeicaoComando);
        seTexto("Seu número       : ", t.SeuNumero);
        if (!TrimTexto(t.NossoNumero).isEmpty())
            r << QStringLiteral("Nosso número     : ") + t.NossoNumero +
                     (t.Cedente.ContaBancaria.ImprimirDigitoBoleto == 1 ? u'-' + t.DigitoNossoNumero() : QString());
        seTexto("Carteira         : ", t.Carteira);
        seTexto("Número documento : ", t.NumeroDocumento);
        const auto seData = [&r](const char* rotulo, const QDateTime& data) {
            if (data.isValid())
                r << QString::fromUtf8(rotulo) + cnabDataTexto(data);
        };
        seData("Data documento   : ", t.DataDocumento);
        seData("Data vencimento  : ", t.DataVencimento);
        seData("Data ocorrência  : ", t.DataOcorrencia);
        seData("Data crédito     : ", t.DataCredito);
        r << QStringLiteral("Valor documento  : ") + cnabValorTexto(t.ValorDocumento);
        const auto seValor = [&r, zero](const char* rotulo, Currency valor) {
            if (valor > zero)
                r << QString::fromUtf8(rotulo) + cnabValorTexto(valor);
        };
        seValor("Despesa cobrança : ", t.ValorDespesaCobranca);
        seData("Abatimento até   : ", t.DataAbatimento);
        seValor("Valor abatimento : ", t.ValorAbatimento);
        if (t.ValorDesconto > zero) {
            if (t.DataDesconto.isValid()) {
                seData("Desconto até     : ", t.DataDesconto);
                seValor("Vr. desconto/dia : ", t.ValorDesconto);
            } else {
                seValor("Valor desconto   : ", t.ValorDesconto);
            }
        }
        if (t.ValorMoraJuros > zero) {
            if (t.DataMoraJuros.isValid()) {
                seData("Juros a partir de: ", t.DataMoraJuros);
                seValor("Valor juros/dia  : ", t.ValorMoraJuros);
            } else {
                seValor("Valor mora/juros : ", t.ValorMoraJuros);
            }
        }
        seValor("Outros acréscimos: ", t.ValorOutrosCreditos);
        seValor("Valor IOF        : ", t.ValorIOF);
        if (t.DataCredito.isValid())
            r << QStringLiteral("Valor do crédito : ") +
                     cnabValorTexto(t.ValorDocumento - t.ValorDespesaCobranca - t.ValorAbatimento - t.ValorDesconto +
                                    t.ValorMoraJuros + t.ValorOutrosCreditos - t.ValorOutrasDespesas);
        seData("Protestar em     : ", t.DataProtesto);
        seData("Baixar em        : ", t.DataBaixa);
        r << QStringLiteral("CEDENTE");
        cnabLinhasPessoa(r, t.Cedente);
        if (!TrimTexto(t.Cedente.CodigoCedente + t.Cedente.DigitoCodigoCedente).isEmpty())
            r << QStringLiteral(" Código cedente  : ") + TrimTexto(t.Cedente.CodigoCedente) + u'-' +
                     TrimTexto(t.Cedente.DigitoCodigoCedente);
        r << QStringLiteral("SACADO");
        cnabLinhasPessoa(r, t.Sacado);
        const QString instrucoes = t.Instrucoes.join(QStringLiteral("\r\n"));
        if (!cnabAparaControles(instrucoes).isEmpty())
            r << QStringLiteral("<INSTRUÇÕES>     :") << instrucoes;
        r << QString() << QString(80, u'-');
    }
    return r;
}
