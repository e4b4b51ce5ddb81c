// The barcode and typeable line of 100,000 boletos spread over the 27 banks, as the
// boleto generation reads them for every title it stores, beside a baseline in the
// same run: the same 44 digits and 54-character line assembled from fields computed
// beforehand with plain string appends. It prints the time per title of both and
// fails when the library takes 20 µs or more per title (medians of interleaved
// repetitions).
//
// Then the bank files: a remittance of 10,000 titles of bank 341 (CNAB 400) and of
// bank 104 (CNAB 240) written to a file, and a return of 10,000 titles of each read,
// each beside the same lines built (or split into the same fields) by plain
// fixed-width string code and written (or read) the same way. The plain remittances
// are checked byte for byte against the library's before timing. It fails when an
// operation of the library takes half a second or more.
//
// Then 1,000 boletos written as PDF files one by one (GerarPDF, as the module writes
// each title's boleto) and merged into one file (MesclaPDFs), beside a baseline that
// writes the same 1,000 pages, already laid out, as one PDF straight from the module's
// own PDF writer (the writer GerarPDF uses). It prints the time per boleto of both and
// fails when the road takes 40 ms or more per boleto or more than four times the
// baseline; it also prints the road against the same pages drawn onto Qt's PDF engine.
// No database, no window (Qt's offscreen platform). Run it by hand:
//   build/bench/bench_boleto

#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QPageLayout>
#include <QPainter>
#include <QPdfWriter>
#include <QSaveFile>
#include <QString>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include "bench/ComparacaoBench.h"
#include "platform/report/ReportRender.h"
#include "src/boleto/classes/gbBoleto.h"
#include "src/boleto/classes/gbCobCNAB.h"
#include "src/boleto/classes/gbCobranca.h"
#include "src/frame/U_ORBEX_Arquivos.h"

namespace {

// Also the divisor main uses to turn the time of one pass into microseconds per title.
constexpr int benchTitulos = 100000;

// benchPrepara indexes this list with i % 27, so a bank added or removed here means changing that
// 27 too.
const char* const benchBancos[] = {"001", "004", "021", "033", "104", "212", "224", "237", "246",
                                   "275", "329", "341", "347", "356", "399", "409", "422", "453",
                                   "457", "479", "604", "643", "653", "707", "745", "748", "756"};

// Filled once by benchPrepara and read afterwards by the library benchmark; benchPreparaPdf also
// takes its first 1,000 titles as the starting point of the PDF boletos.
std::vector<std::unique_ptr<TgbTitulo>> benchLista;

// What the baseline starts from: every field of the code and of the line already known.
struct Campos {
    // The first four fields follow the order of the 44 positions of the code: 4 + 1 + 14 + 25. The
    // baseline appends them in this order with no separator.
    QString bancoMoeda;  // 4
    QString digito;      // 1
    // Used twice by the baseline: in the middle of the code and again as the last block of the
    // typeable line.
    QString fatorValor;  // 14
    QString campoLivre;  // 25
    // 11, 12 and 12 characters. With the check digit, the 14 of fatorValor and four blanks between
    // the blocks they make the 54 of the line.
    QString grupo1, grupo2, grupo3;  // with their digits and dots
};
std::vector<Campos> benchCampos;

// Builds the titles, then asks the library once for each code and line and cuts them into the
// baseline's fields. Both benchmarks therefore work on the same data, and the cost of computing
// the fields stays outside the baseline's clock. It has to run before benchPreparaPdf, which reads
// benchLista.
void benchPrepara()
{
    benchLista.reserve(benchTitulos);
    for (int i = 0; i < benchTitulos; ++i) {
        auto t = std::make_unique<TgbTitulo>();
        auto& c = t->Cedente.ContaBancaria;
        // Neighbouring titles belong to different banks, so the time measured is a mix of all 27
        // rules and not of one bank at a time.
        c.Banco.setCodigo(QString::fromLatin1(benchBancos[i % 27]));
        c.CodigoAgencia = QString::number(1000 + i % 900);
        c.DigitoAgencia = QString::number(i % 10);
        c.PostoAgencia = QStringLiteral("07");
        c.NumeroConta = QString::number(100000 + i % 50000);
        c.DigitoConta = QString::number(i % 10);
        c.TipoConta = QStringLiteral("01");
        c.TipoContrato = QStringLiteral("02");
        c.NumeroContrato = QStringLiteral("123");
        c.DigitoContrato = QStringLiteral("4");
        t->Cedente.CodigoCedente = QString::number(7654321 + i % 1000);
        t->Cedente.DigitoCodigoCedente = QString::number(i % 10);
        t->Cedente.CodigoConvenio = QStringLiteral("1234567");
        t->Cedente.CodigoEmpresaBanco = QStringLiteral("5555");
        t->NossoNumero = QString::number(1000000 + i);
        t->Carteira = QStringLiteral("9");
        t->Parcela = QStringLiteral("1");
        t->DataJuliana = QStringLiteral("4010");
        // Due dates run from 10 January 2024 to 27 June 2026 (i % 900 = 899) and then start again.
        t->DataVencimento = QDateTime(QDate(2024, 1, 10).addDays(i % 900), QTime(0, 0));
        // The remainder changes nothing in this range: the last title, i = 99999, gives 1000 +
        // 3699963, below the modulus. No two titles share an amount.
        t->ValorDocumento = Currency::FromUnidades(100LL * (1000 + i * 37LL % 10000000));
        benchLista.push_back(std::move(t));
    }
    benchCampos.reserve(benchTitulos);
    for (const auto& t : benchLista) {
        const auto codigo = t->CodigoBarra();
        // A reference into the object held by codigo, so it is good for this pass of the loop and
        // no longer.
        const QString& c = codigo->Codigo;
        const QString linha = codigo->LinhaDigitavel();
        // The code is cut at 0, 4, 5 and 19. In the line, positions 11, 24 and 37 are blanks, so
        // the groups start at 0, 12 and 25; the digit and the last block are not cut from the line
        // because the code already gave them.
        benchCampos.push_back({c.left(4), c.mid(4, 1), c.mid(5, 14), c.mid(19), linha.left(11), linha.mid(12, 12),
                               linha.mid(25, 12)});
    }
}

// One iteration goes through the whole list and creates the barcode object anew for each title, so
// its cost is part of the figure. The time reported is for 100,000 titles.
void BM_BoletoBiblioteca(benchmark::State& state)
{
    for (auto _ : state) {
        for (const auto& t : benchLista) {
            const auto codigo = t->CodigoBarra();
            QString linha = codigo->LinhaDigitavel();
            // Without this the compiler could drop a line nobody reads, and the loop would measure
            // less than the work.
            benchmark::DoNotOptimize(linha);
        }
    }
}

// The floor for the library's figure: the same two strings are built, with no check digit, date
// factor or bank rule to compute.
void BM_BoletoBase(benchmark::State& state)
{
    for (auto _ : state) {
        for (const Campos& c : benchCampos) {
            QString codigo;
            // The final length is reserved, so each string is allocated once and the appends do
            // not grow it.
            codigo.reserve(44);
            codigo += c.bancoMoeda;
            codigo += c.digito;
            codigo += c.fatorValor;
            codigo += c.campoLivre;
            QString linha;
            linha.reserve(54);
            linha += c.grupo1;
            linha += u' ';
            linha += c.grupo2;
            linha += u' ';
            linha += c.grupo3;
            linha += u' ';
            // The check digit of the code stands alone as the fourth block, between the third
            // group and the value block.
            linha += c.digito;
            linha += u' ';
            linha += c.fatorValor;
            benchmark::DoNotOptimize(codigo);
            benchmark::DoNotOptimize(linha);
        }
    }
}

// main looks the results up by these function names. If a name is not found there, its comparison
// is left out of the printout and of the exit code, so a rename has to be made in both places.
BENCHMARK(BM_BoletoBiblioteca)->Unit(benchmark::kMillisecond)->Repetitions(5);
BENCHMARK(BM_BoletoBase)->Unit(benchmark::kMillisecond)->Repetitions(5);

// The bank files ---------------------------------------------------------------------

constexpr int benchTitulosArquivo = 10000;

// Created by benchPreparaArquivos and deleted by main after the last benchmark. The files of both
// remittances and both returns live in it.
QTemporaryDir* benchPasta = nullptr;
// The plain writers read their titles from these same two objects, so library and baseline format
// identical data.
TgbCobranca benchCobranca341;
TgbCobranca benchCobranca104;
// Paths of the return files, not their contents; empty until benchPreparaRetornos sets them.
QString benchRetorno341;
QString benchRetorno104;

// Dereferences benchPasta, so it may be called only while the folder exists.
QString benchCaminho(const char* nome) { return benchPasta->filePath(QString::fromLatin1(nome)); }

// Plain text, already upper-case and without accents, so that padding alone gives what
// the library's fitting gives.
void benchTituloArquivo(TgbTitulo& t, const char* banco, int i)
{
    // Legal person for the issuer and, further down, natural person for the payer. The plain
    // writers have the matching type codes as literals, so changing either one here makes the byte
    // comparison fail.
    t.Cedente.TipoInscricao = tiPessoaJuridica;
    t.Cedente.NumeroCPFCGC = QStringLiteral("12345678000195");
    t.Cedente.Nome = QStringLiteral("FRIGORIFICO BOA CARNE LTDA");
    t.Cedente.CodigoCedente = QStringLiteral("123456");
    auto& c = t.Cedente.ContaBancaria;
    c.Banco.setCodigo(QString::fromLatin1(banco));
    c.CodigoAgencia = QStringLiteral("1234");
    c.DigitoAgencia = QStringLiteral("5");
    c.NumeroConta = QStringLiteral("12345");
    c.DigitoConta = QStringLiteral("7");
    // Always nine characters: i = 12 gives T00000012.
    t.SeuNumero = QStringLiteral("T%1").arg(i, 8, 10, QLatin1Char('0'));
    // Always eight digits, which fills the field of bank 341 exactly and is zero-filled to 11 for
    // bank 104.
    t.NossoNumero = QString::number(10000000 + i);
    t.Carteira = QStringLiteral("109");
    t.NumeroDocumento = QStringLiteral("NF %1").arg(i);
    t.DataVencimento = QDateTime(QDate(2027, 1, 10).addDays(i % 300), QTime(0, 0));
    t.DataDocumento = QDateTime(QDate(2026, 12, 18), QTime(0, 0));
    t.ValorDocumento = Currency::FromUnidades(100LL * (1000 + i * 37LL % 10000000));
    // Zero for each fiftieth title (0, 50, 100 and so on), so the CNAB 240 writer goes through
    // both its branches, with and without interest.
    t.ValorMoraJuros = Currency::FromUnidades(100LL * (i % 50));
    t.EspecieDocumento = edDuplicataMercantil;
    t.Sacado.TipoInscricao = tiPessoaFisica;
    t.Sacado.NumeroCPFCGC = QString::number(10000000000LL + i);
    // At most 27 characters (i = 9999), within the 30 of the CNAB 400 name field and the 40 of
    // CNAB 240, so nothing is cut.
    t.Sacado.Nome = QStringLiteral("CLIENTE %1 DO FRIGORIFICO").arg(i);
    t.Sacado.Endereco.Rua = QStringLiteral("RUA DAS FLORES");
    t.Sacado.Endereco.Numero = QString::number(i % 2000);
    t.Sacado.Endereco.Complemento = QStringLiteral("SALA 2");
    t.Sacado.Endereco.Bairro = QStringLiteral("CENTRO");
    t.Sacado.Endereco.setCEP(QStringLiteral("01310100"));
    t.Sacado.Endereco.Cidade = QStringLiteral("SAO PAULO");
    t.Sacado.Endereco.setEstado(QStringLiteral("SP"));
}

// Right-aligned with leading zeros. A value that is too long keeps its last n characters, so the
// width always holds: dir0("123", 5) is 00123, dir0("123", 2) is 23, and an empty value gives n
// zeros.
QString dir0(const QString& v, int n) { return v.size() >= n ? v.right(n) : QString(n - v.size(), u'0') + v; }
// Left-aligned with trailing blanks. A value that is too long loses its end, the opposite of dir0,
// and the result again has exactly n characters.
QString esq(const QString& v, int n) { return v.size() >= n ? v.left(n) : v + QString(n - v.size(), u' '); }
// The amount as whole cents with no decimal separator: 1,037 cents in 13 positions become
// 0000000001037.
QString cents(Currency v, int n) { return dir0(QString::number(v.Centavos()), n); }
// An invalid date formats as an empty string, which would shorten the record and shift all columns
// after it, so the titles need both their dates filled.
QString ddmmyy(const QDateTime& d) { return d.toString(QStringLiteral("ddMMyy")); }
QString ddmmyyyy(const QDateTime& d) { return d.toString(QStringLiteral("ddMMyyyy")); }

// Joins the lines in one buffer and writes it in a single call, ending each line with CR LF, the
// last one included. benchLinhas counts on that last pair.
void benchGravar(const QString& caminho, const QStringList& linhas)
{
    QByteArray bytes;
    // 402 is a CNAB 400 line with its CR LF; for the 240-column files it is more than needed,
    // which does no harm.
    bytes.reserve(linhas.size() * 402);
    for (const QString& l : linhas) {
        // Latin-1 gives one byte per character, so a column in the string is the same column in
        // the file.
        bytes += l.toLatin1();
        bytes += "\r\n";
    }
    // QSaveFile writes to a temporary file and puts it under the final name at commit, so each
    // benchmark pass replaces the earlier file whole.
    QSaveFile f(caminho);
    if (f.open(QIODevice::WriteOnly)) {
        f.write(bytes);
        f.commit();
    }
}

// The file without its line ends. A file that cannot be opened gives an empty list, over which the
// loops of both readers make no pass.
QStringList benchLinhas(const QString& caminho)
{
    QFile f(caminho);
    if (!f.open(QIODevice::ReadOnly))
        return {};
    QString texto = QString::fromLatin1(f.readAll());
    // Drops the last CR LF. Left in place, it would make split return an extra empty line at the
    // end, and the readers, which skip the trailers by counting from the end, would take a trailer
    // for a detail line.
    texto.chop(2);
    return texto.split(QStringLiteral("\r\n"));
}

// Header, one detail line per title and trailer, each of 400 characters. No field position is
// checked here: a field with the wrong width shifts the rest of its line, and the byte comparison
// in benchPreparaArquivos shows it. Building and writing are both part of the time, as they are
// for GerarRemessa.
void benchRemessa341Base()
{
    QStringList l;
    l.reserve(benchTitulosArquivo + 2);
    // The header takes the issuer from the first title, which works because all titles share one
    // issuer; the list must not be empty.
    const TgbTitulo& p = benchCobranca341.Titulos[0];
    const auto& pc = p.Cedente.ContaBancaria;
    l << QStringLiteral("01REMESSA01") + esq(QStringLiteral("COBRANCA"), 15) + dir0(pc.CodigoAgencia, 4) + QStringLiteral("00") +
             dir0(pc.NumeroConta, 5) + esq(pc.DigitoConta, 1) + QString(8, u' ') + esq(p.Cedente.Nome, 30) +
             pc.Banco.Codigo() + QStringLiteral("BANCO ITAU S.A.") + ddmmyy(benchCobranca341.DataArquivo) +
             QString(294, u' ') + QStringLiteral("000001");
    for (int i = 0; i < benchTitulosArquivo; ++i) {
        const TgbTitulo& t = benchCobranca341.Titulos[i];
        const auto& c = t.Cedente.ContaBancaria;
        const auto& e = t.Sacado.Endereco;
        QString d;
        d.reserve(400);
        d += u'1';
        // A literal because the issuer is a legal person in all titles of this run; the 01 before
        // the payer's number below is its counterpart for a natural person.
        d += QStringLiteral("02");
        d += dir0(t.Cedente.NumeroCPFCGC, 14);
        d += dir0(c.CodigoAgencia, 4);
        d += QStringLiteral("00");
        d += dir0(c.NumeroConta, 5);
        d += esq(c.DigitoConta, 1);
        d += QString(8, u' ');
        d += esq(t.SeuNumero, 25);
        d += dir0(t.NossoNumero, 8);
        d += QString(13, u'0');
        d += dir0(t.Carteira, 3);
        d += QString(21, u' ');
        d += QStringLiteral("I01");
        d += esq(t.NumeroDocumento, 10);
        d += ddmmyy(t.DataVencimento);
        d += cents(t.ValorDocumento, 13);
        d += c.Banco.Codigo();
        d += QStringLiteral("0000001N");
        d += ddmmyy(t.DataDocumento);
        d += QString(4, u' ');
        d += cents(t.ValorMoraJuros, 13);
        d += QStringLiteral("000000");
        d += cents(t.ValorDesconto, 13);
        d += cents(t.ValorIOF, 13);
        d += cents(t.ValorAbatimento, 13);
        d += QStringLiteral("01");
        d += dir0(t.Sacado.NumeroCPFCGC, 14);
        d += esq(t.Sacado.Nome, 30);
        d += QString(10, u' ');
        // Street, number and complement are joined first and fitted afterwards, so the cut at 40
        // falls on the whole address and not on each part.
        d += esq(e.Rua + u' ' + e.Numero + u' ' + e.Complemento, 40);
        d += esq(e.Bairro, 12);
        d += esq(e.CEP(), 8);
        d += esq(e.Cidade, 15);
        // Appended without fitting: the state has to be two letters, or the blanks and the
        // sequence number after it move out of their columns.
        d += e.Estado();
        d += QString(43, u' ');
        d += dir0(QString::number(i + 2), 6);
        l << d;
    }
    l << QStringLiteral("9") + QString(393, u' ') + dir0(QString::number(benchTitulosArquivo + 2), 6);
    benchGravar(benchCaminho("base341.rem"), l);
}

// Five kinds of lines of 240 characters: file header, batch header, a P and a Q segment per title,
// batch trailer and file trailer, 20,004 lines in all. As with bank 341, benchPreparaArquivos
// compares the result with the library's file.
void benchRemessa104Base()
{
    QStringList l;
    l.reserve(2 * benchTitulosArquivo + 4);
    const TgbTitulo& p = benchCobranca104.Titulos[0];
    const auto& pc = p.Cedente.ContaBancaria;
    // The digit is taken over agency and account without their own digits: 01234 followed by
    // 000000012345. All titles share the account, so it is computed once per file and not once per
    // title.
    const QString dac = DigitoModulo11(dir0(pc.CodigoAgencia, 5) + dir0(pc.NumeroConta, 12));
    // 5 + 1 + 12 + 1 + 1 = 20 characters, used unchanged in both headers and in each P segment.
    const QString conta = dir0(pc.CodigoAgencia, 5) + dir0(pc.DigitoAgencia, 1) + dir0(pc.NumeroConta, 12) +
                          dir0(pc.DigitoConta, 1) + dac;
    const QDateTime& data = benchCobranca104.DataArquivo;
    l << QStringLiteral("10400000") + QString(9, u' ') + u'2' + dir0(p.Cedente.NumeroCPFCGC, 14) +
             dir0(p.Cedente.CodigoCedente, 16) + QString(4, u' ') + conta + esq(p.Cedente.Nome, 30) +
             esq(QStringLiteral("CAIXA ECONOMICA FEDERAL"), 30) + QString(10, u' ') + u'1' + ddmmyyyy(data) +
             data.toString(QStringLiteral("HHmmss")) + dir0(QString::number(benchCobranca104.NumeroArquivo), 6) +
             QStringLiteral("03000000") + QString(69, u' ');
    l << QStringLiteral("10400011R0100020 2") + dir0(p.Cedente.NumeroCPFCGC, 15) + dir0(p.Cedente.CodigoCedente, 16) +
             QString(4, u' ') + conta + esq(p.Cedente.Nome, 30) + QString(80, u' ') +
             dir0(QString::number(benchCobranca104.NumeroArquivo), 8) + ddmmyyyy(data) + QString(41, u' ');
    for (int i = 0; i < benchTitulosArquivo; ++i) {
        const TgbTitulo& t = benchCobranca104.Titulos[i];
        const auto& e = t.Sacado.Endereco;
        QString d;
        d.reserve(240);
        d += QStringLiteral("10400013");
        // The two segments of a title take consecutive numbers: title 0 has 00001 and 00002, the
        // last title 19999 and 20000, which still fit the five positions.
        d += dir0(QString::number(2 * i + 1), 5);
        d += QStringLiteral("P 01");
        d += conta;
        d += QString(9, u' ');
        d += dir0(t.NossoNumero, 11);
        d += QStringLiteral("11122");
        // The same number appears twice in the segment: here zero-filled to 11 (00T00000012 for i
        // = 12), and further down left-aligned in 25 positions.
        d += dir0(t.SeuNumero, 11);
        d += QString(4, u' ');
        d += ddmmyyyy(t.DataVencimento);
        d += cents(t.ValorDocumento, 15);
        d += QStringLiteral("00000 02N");
        d += ddmmyyyy(t.DataDocumento);
        // Both branches must add 24 characters, or the rest of the line shifts: 9 + 15 with
        // interest, 1 + 23 without.
        if (t.ValorMoraJuros > Currency()) {
            d += QStringLiteral("100000000");
            d += cents(t.ValorMoraJuros, 15);
        } else {
            d += QStringLiteral("4") + QString(23, u'0');
        }
        d += QStringLiteral("0") + QString(23, u'0');
        d += cents(t.ValorIOF, 15);
        d += cents(t.ValorAbatimento, 15);
        d += esq(t.SeuNumero, 25);
        d += QStringLiteral("300200009");
        d += QString(11, u' ');
        l << d;
        // The Q segment carries the payer of the P segment just written, so the two must stay next
        // to each other and in this order.
        QString q;
        q.reserve(240);
        q += QStringLiteral("10400013");
        q += dir0(QString::number(2 * i + 2), 5);
        q += QStringLiteral("Q 011");
        q += dir0(t.Sacado.NumeroCPFCGC, 15);
        q += esq(t.Sacado.Nome, 40);
        q += esq(e.Rua + u' ' + e.Numero + u' ' + e.Complemento, 40);
        q += esq(e.Bairro, 15);
        q += esq(e.CEP(), 8);
        q += esq(e.Cidade, 15);
        q += e.Estado();
        q += QStringLiteral("0") + QString(15, u'0') + QString(71, u' ');
        l << q;
    }
    // Counts the lines of the batch: its header, the 20,000 segments and this trailer, 20,002.
    l << QStringLiteral("10400015") + QString(9, u' ') + dir0(QString::number(2 + 2 * benchTitulosArquivo), 6) +
             QString(23, u'0') + QString(23, u' ') + QString(23, u'0') + QString(148, u' ');
    // Counts the lines of the file, which adds the file header and this trailer: 20,004.
    l << QStringLiteral("10499999") + QString(9, u' ') + QStringLiteral("000001") +
             dir0(QString::number(2 * benchTitulosArquivo + 4), 6) + QString(211, u' ');
    benchGravar(benchCaminho("base104.rem"), l);
}

// What the plain reader keeps of a return line.
struct CamposRetorno {
    QString seuNumero, nossoNumero, sacado;
    int ocorrencia = 0;
    // Whole cents, as the digits stand in the file. They stay zero when a title of bank 104 has no
    // U segment to fill them.
    qint64 valor = 0, despesa = 0, juros = 0, desconto = 0, abatimento = 0, iof = 0, outros = 0;
    QDate credito;
};

// Reads both date forms of the returns and tells them apart by length: 211226 is 21 December 2026,
// with 2000 added to the year, and 22012027 is 22 January 2027. Blanks or zeros mean no date and
// give a null QDate.
QDate benchData(const QString& t)
{
    if (t.trimmed().isEmpty() || t == QString(t.size(), u'0'))
        return {};
    return t.size() == 6 ? QDate(2000 + t.mid(4, 2).toInt(), t.mid(2, 2).toInt(), t.left(2).toInt())
                         : QDate(t.mid(4, 4).toInt(), t.mid(2, 2).toInt(), t.left(2).toInt());
}

// Reads the file from disk on each call, so the benchmark's time covers reading and splitting as
// well as cutting the fields.
std::vector<CamposRetorno> benchRetorno341Base()
{
    const QStringList l = benchLinhas(benchRetorno341);
    std::vector<CamposRetorno> r;
    r.reserve(l.size());
    // Starts after the header and stops before the trailer. The test is written as i + 1 < size,
    // so an empty list is passed over too.
    for (qsizetype i = 1; i + 1 < l.size(); ++i) {
        const QString& d = l[i];
        if (d[0] != u'1')
            continue;
        CamposRetorno c;
        // Offsets count from zero. They are the ones benchPreparaRetornos fills in its 341 line,
        // so a field moved there has to be moved here.
        c.seuNumero = d.mid(37, 25);
        c.nossoNumero = d.mid(62, 8);
        c.ocorrencia = d.mid(108, 2).toInt();
        c.valor = d.mid(152, 13).toLongLong();
        c.despesa = d.mid(175, 13).toLongLong();
        c.iof = d.mid(214, 13).toLongLong();
        c.abatimento = d.mid(227, 13).toLongLong();
        c.desconto = d.mid(240, 13).toLongLong();
        c.juros = d.mid(266, 13).toLongLong();
        // A blank field gives 0.
        c.outros = d.mid(279, 13).trimmed().toLongLong();
        c.credito = benchData(d.mid(295, 6));
        c.sacado = d.mid(324, 30);
        r.push_back(std::move(c));
    }
    return r;
}

// Joins two lines into one title: the T segment gives the numbers, the amount and the payer, the U
// segment after it gives the remaining amounts and the credit date.
std::vector<CamposRetorno> benchRetorno104Base()
{
    const QStringList l = benchLinhas(benchRetorno104);
    std::vector<CamposRetorno> r;
    // Two lines per title, so half the number of lines is enough.
    r.reserve(l.size() / 2);
    // Leaves out two headers at the start and two trailers at the end.
    for (qsizetype i = 2; i + 2 < l.size(); ++i) {
        const QString& t = l[i];
        // Position 13 holds the segment letter. A U segment with no T before it is skipped here as
        // well.
        if (t[13] != u'T')
            continue;
        CamposRetorno c;
        c.ocorrencia = t.mid(15, 2).toInt();
        c.nossoNumero = t.mid(46, 10);
        c.seuNumero = t.mid(58, 11);
        c.valor = t.mid(81, 15).toLongLong();
        c.sacado = t.mid(148, 40).trimmed();
        c.despesa = t.mid(198, 15).toLongLong();
        // The bound keeps the line looked at ahead of the two trailers. A T segment without its U
        // is still kept, with zero amounts and no credit date.
        if (i + 3 < l.size() && l[i + 1][13] == u'U') {
            // The increment consumes the U segment, so the loop goes on from the line after it.
            const QString& u = l[++i];
            c.juros = u.mid(17, 15).toLongLong();
            c.desconto = u.mid(32, 15).toLongLong();
            c.abatimento = u.mid(47, 15).toLongLong();
            c.iof = u.mid(62, 15).toLongLong();
            c.outros = u.mid(122, 15).trimmed().toLongLong();
            c.credito = benchData(u.mid(145, 8));
        }
        r.push_back(std::move(c));
    }
    return r;
}

// Return files of 10,000 titles, written by plain code: every title liquidated, with
// a credit date and amounts in every field.
void benchPreparaRetornos()
{
    QStringList l341;
    l341 << esq(QStringLiteral("02RETORNO01COBRANCA") + QString(27, u' ') + esq(QStringLiteral("FRIGORIFICO BOA CARNE LTDA"), 30) +
                    QStringLiteral("341") + esq(QStringLiteral("BANCO ITAU SA"), 15) + QStringLiteral("181226") +
                    QString(8, u' ') + QStringLiteral("00042"),
                400);
    QStringList l104;
    l104 << esq(QStringLiteral("10400000") + QString(9, u' ') + QStringLiteral("212345678000195") +
                    QStringLiteral("0000000000123456") + QString(4, u' ') + QStringLiteral("01234500001234567895") +
                    esq(QStringLiteral("FRIGORIFICO BOA CARNE LTDA"), 30) + esq(QStringLiteral("CAIXA ECONOMICA FEDERAL"), 30) +
                    QString(10, u' ') + u'2',
                240);
    l104 << esq(QStringLiteral("10400011T01"), 183) + QStringLiteral("0000000718122026") + QString(41, u' ');
    for (int i = 0; i < benchTitulosArquivo; ++i) {
        const QString valor = dir0(QString::number(100000 + i), 13);
        // The line starts as 400 blanks and is filled by replacement. Each text must be as long as
        // the stretch it replaces, or the columns after it move.
        QString d = QString(400, u' ');
        d.replace(0, 37, QStringLiteral("10212345678000195012300123457        "));
        d.replace(37, 25, esq(QStringLiteral("T%1").arg(i), 25));
        d.replace(62, 8, dir0(QString::number(10000000 + i), 8));
        d.replace(82, 3, QStringLiteral("109"));
        d.replace(108, 2, QStringLiteral("06"));
        d.replace(152, 13, valor);
        d.replace(173, 2, QStringLiteral("01"));
        // The six other amounts, all i % 97: title 77 has 77 cents in each, the value
        // benchPreparaArquivos compares.
        for (int pos : {175, 214, 227, 240, 266, 279})
            d.replace(pos, 13, dir0(QString::number(i % 97), 13));
        d.replace(295, 6, QStringLiteral("211226"));
        d.replace(324, 30, esq(QStringLiteral("CLIENTE %1").arg(i), 30));
        d.replace(394, 6, dir0(QString::number(i + 2), 6));
        l341 << d;

        // The T segment, followed at once by the U segment of the same title, the pairing
        // benchRetorno104Base looks for.
        QString t = QString(240, u' ');
        t.replace(0, 17, QStringLiteral("10400013") + dir0(QString::number(2 * i + 1), 5) + QStringLiteral("T 06"));
        t.replace(46, 10, dir0(QString::number(i), 10));
        t.replace(58, 11, dir0(QString::number(i), 11));
        t.replace(73, 8, QStringLiteral("20012027"));
        t.replace(81, 15, dir0(QString::number(100000 + i), 15));
        t.replace(132, 16, QStringLiteral("1000012345678901"));
        t.replace(148, 40, esq(QStringLiteral("CLIENTE %1").arg(i), 40));
        t.replace(198, 15, dir0(QString::number(i % 97), 15));
        l104 << t;
        QString u = QString(240, u' ');
        u.replace(0, 17, QStringLiteral("10400013") + dir0(QString::number(2 * i + 2), 5) + QStringLiteral("U 06"));
        // Here the remainder is by 89, so from title 89 on these amounts can differ from the one
        // in the T segment.
        for (int pos : {17, 32, 47, 62, 107, 122})
            u.replace(pos, 15, dir0(QString::number(i % 89), 15));
        u.replace(145, 8, QStringLiteral("22012027"));
        l104 << u;
    }
    l341 << u'9' + QString(393, u' ') + dir0(QString::number(benchTitulosArquivo + 2), 6);
    // Only the first eight characters are filled: the plain reader skips the two trailers by
    // position and does not look inside.
    l104 << esq(QStringLiteral("10400015"), 240) << esq(QStringLiteral("10499999"), 240);
    benchRetorno341 = benchCaminho("retorno341.ret");
    benchRetorno104 = benchCaminho("retorno104.ret");
    benchGravar(benchRetorno341, l341);
    benchGravar(benchRetorno104, l104);
}

// Prepares the files in the order they depend on each other: folder, titles, library remittances,
// plain ones, returns. It answers false when the two sides do not agree, and main then stops
// before timing anything, since a comparison of different work would mean nothing.
bool benchPreparaArquivos()
{
    benchPasta = new QTemporaryDir;
    // A fixed moment, shared by both banks and read by the plain writers too, so the headers can
    // match byte for byte.
    benchCobranca341.DataArquivo = QDateTime(QDate(2026, 12, 18), QTime(10, 30, 15));
    benchCobranca104.DataArquivo = benchCobranca341.DataArquivo;
    benchCobranca104.NumeroArquivo = 7;
    // Set for bank 104 alone; bank 341 keeps the default layout, which the comparison below holds
    // against 400-column lines.
    benchCobranca104.LayoutArquivo = laCNAB240;
    for (int i = 0; i < benchTitulosArquivo; ++i) {
        TgbTitulo t;
        // The same i fills both banks, so the two lists differ in the bank code and in nothing
        // else.
        benchTituloArquivo(t, "341", i);
        benchCobranca341.Titulos.Add(t);
        benchTituloArquivo(t, "104", i);
        benchCobranca104.Titulos.Add(t);
    }
    benchCobranca341.NomeArquivo = benchCaminho("remessa341.rem");
    benchCobranca104.NomeArquivo = benchCaminho("remessa104.rem");
    benchCobranca341.GerarRemessa();
    benchCobranca104.GerarRemessa();
    benchRemessa341Base();
    benchRemessa104Base();
    // A file that cannot be read gives empty bytes, which differ from any file that was written.
    const auto ler = [](const char* nome) {
        QFile f(benchCaminho(nome));
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    };
    if (ler("remessa341.rem") != ler("base341.rem") || ler("remessa104.rem") != ler("base104.rem")) {
        std::fprintf(stderr, "bench_boleto: the plain remittances differ from the library's\n");
        return false;
    }
    benchPreparaRetornos();
    TgbCobranca c;
    c.NomeArquivo = benchRetorno341;
    c.LerRetorno();
    const auto base341 = benchRetorno341Base();
    TgbCobranca c104;
    c104.NomeArquivo = benchRetorno104;
    c104.LerRetorno();
    const auto base104 = benchRetorno104Base();
    // Besides the four counts, one title is compared by value. In title 77 both amounts are 77
    // cents (77 % 97 and 77 % 89), not zero, so a field left unread would show.
    if (c.Titulos.Count() != benchTitulosArquivo || int(base341.size()) != benchTitulosArquivo ||
        c104.Titulos.Count() != benchTitulosArquivo || int(base104.size()) != benchTitulosArquivo ||
        c.Titulos[77].ValorMoraJuros.Centavos() != base341[77].juros ||
        c104.Titulos[77].ValorOutrosCreditos.Centavos() != base104[77].outros) {
        std::fprintf(stderr, "bench_boleto: the returns were not read whole\n");
        return false;
    }
    return true;
}

// Formatting and writing are timed together; the titles were filled beforehand, and each pass
// writes to the same file name.
void BM_Remessa341Biblioteca(benchmark::State& state)
{
    for (auto _ : state)
        benchmark::DoNotOptimize(benchCobranca341.GerarRemessa());
}

void BM_Remessa341Base(benchmark::State& state)
{
    for (auto _ : state)
        benchRemessa341Base();
}

void BM_Remessa104Biblioteca(benchmark::State& state)
{
    for (auto _ : state)
        benchmark::DoNotOptimize(benchCobranca104.GerarRemessa());
}

void BM_Remessa104Base(benchmark::State& state)
{
    for (auto _ : state)
        benchRemessa104Base();
}

// The object and its file name are set up outside the loop, so LerRetorno alone is timed.
void BM_Retorno341Biblioteca(benchmark::State& state)
{
    TgbCobranca c;
    c.NomeArquivo = benchRetorno341;
    for (auto _ : state)
        benchmark::DoNotOptimize(c.LerRetorno());
}

// Freeing the vector of 10,000 entries falls inside the iteration and is part of the baseline's
// time.
void BM_Retorno341Base(benchmark::State& state)
{
    for (auto _ : state) {
        auto r = benchRetorno341Base();
        benchmark::DoNotOptimize(r);
    }
}

void BM_Retorno104Biblioteca(benchmark::State& state)
{
    TgbCobranca c;
    c.NomeArquivo = benchRetorno104;
    for (auto _ : state)
        benchmark::DoNotOptimize(c.LerRetorno());
}

void BM_Retorno104Base(benchmark::State& state)
{
    for (auto _ : state) {
        auto r = benchRetorno104Base();
        benchmark::DoNotOptimize(r);
    }
}

// main builds these names from BM_, the operation and the ending Biblioteca or Base, so a new pair
// needs both endings and an entry in main's list of operations.
BENCHMARK(BM_Remessa341Biblioteca)->Unit(benchmark::kMillisecond)->Repetitions(5);
BENCHMARK(BM_Remessa341Base)->Unit(benchmark::kMillisecond)->Repetitions(5);
BENCHMARK(BM_Remessa104Biblioteca)->Unit(benchmark::kMillisecond)->Repetitions(5);
BENCHMARK(BM_Remessa104Base)->Unit(benchmark::kMillisecond)->Repetitions(5);
BENCHMARK(BM_Retorno341Biblioteca)->Unit(benchmark::kMillisecond)->Repetitions(5);
BENCHMARK(BM_Retorno341Base)->Unit(benchmark::kMillisecond)->Repetitions(5);
BENCHMARK(BM_Retorno104Biblioteca)->Unit(benchmark::kMillisecond)->Repetitions(5);
BENCHMARK(BM_Retorno104Base)->Unit(benchmark::kMillisecond)->Repetitions(5);

// The PDF road: 1,000 titles over the four layouts, one page each.
constexpr int benchPaginas = 1000;
// Indexed with i % 6 in benchPreparaPdf; the length and that 6 go together.
const char* const benchBancosPagina[] = {"341", "237", "104", "021", "399", "033"};
std::vector<std::unique_ptr<TgbTitulo>> benchPdfTitulos;
// Laid out before the clock starts, so the two benchmarks that read them time the writing of the
// PDF and not the layout.
std::vector<report::PreparedReport> benchPdfPaginas;

// Fills 1,000 titles with the texts a printed boleto shows and prepares the page of each. The
// titles go to the GerarPDF benchmark, the pages to the other two, so all three produce the same
// boletos.
void benchPreparaPdf()
{
    for (int i = 0; i < benchPaginas; ++i) {
        auto t = std::make_unique<TgbTitulo>();
        // Starts from title i of benchLista, so benchPrepara must have run; the bank is then
        // replaced by one of the six above.
        t->Assign(*benchLista[std::size_t(i)]);
        t->Cedente.ContaBancaria.Banco.setCodigo(QString::fromLatin1(benchBancosPagina[i % 6]));
        // i % 12 == 4 falls on bank 399, the fifth of the list, and on every other one of its
        // titles: 4 is not registered, 10 is, 16 is not.
        t->CobrancaRegistrada = i % 12 == 4 ? 0 : 1;
        t->NumeroDocumento = QStringLiteral("NF%1").arg(50000 + i);
        t->LocalPagamento = QStringLiteral("Pagável em qualquer banco até o vencimento");
        t->Cedente.Nome = QStringLiteral("Frigorífico Boa Carne Ltda");
        t->Sacado.Nome = QStringLiteral("Pecuária Três Irmãos Ltda %1").arg(i);
        t->Sacado.TipoInscricao = tiPessoaJuridica;
        t->Sacado.NumeroCPFCGC = QStringLiteral("12345678000195");
        t->Sacado.Endereco.Rua = QStringLiteral("Rua das Palmeiras");
        t->Sacado.Endereco.Numero = QString::number(i);
        t->Sacado.Endereco.Cidade = QStringLiteral("Goiânia");
        t->Sacado.Endereco.setEstado(QStringLiteral("GO"));
        t->Sacado.Endereco.setCEP(QStringLiteral("74000100"));
        t->GeraObsevacaoPadraoVariaveis = 1;
        t->ValorMoraJuros = Currency(0.5);
        t->Instrucoes = QStringList{QStringLiteral("Não receber após 30 dias do vencimento")};
        // The page has to be prepared before the next line moves the title away.
        benchPdfPaginas.push_back(t->BoletoPreenchido()->Preparar());
        benchPdfTitulos.push_back(std::move(t));
    }
}

// Each iteration writes 1,000 files and merges them into one. The paths GerarPDF returns are kept
// in order, as they are both the input of the merge and the list of files to delete.
void BM_BoletoPdfMesclado(benchmark::State& state)
{
    for (auto _ : state) {
        QStringList arquivos;
        arquivos.reserve(benchPaginas);
        QStringList mensagem;
        for (const auto& t : benchPdfTitulos)
            arquivos << t->GerarPDF(QStringLiteral("X"), QStringLiteral("A"), mensagem);
        const QString mesclado = MesclaPDFs(arquivos, QStringLiteral("bench_boletos.pdf"));
        // Deleting 1,001 files is not part of the road, so the clock stops for it; the next
        // repetition then starts without the files of this one.
        state.PauseTiming();
        for (const QString& a : arquivos)
            QFile::remove(a);
        QFile::remove(mesclado);
        state.ResumeTiming();
    }
}

// The same pages drawn straight onto Qt's PDF engine, one file (printed beside).
void BM_BoletoPdfDireto(benchmark::State& state)
{
    QTemporaryDir pasta;
    const QString caminho = pasta.filePath(QStringLiteral("direto.pdf"));
    for (auto _ : state) {
        QPdfWriter escritor(caminho);
        // Resolution and page layout are set before the painter begins, since the painter takes
        // its measures from the device at that point.
        escritor.setResolution(1200);
        escritor.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF()));
        QPainter pintor(&escritor);
        for (std::size_t i = 0; i < benchPdfPaginas.size(); ++i) {
            // A QPdfWriter already has its first page when painting begins; calling newPage for
            // the first boleto too would leave a blank page in front.
            if (i > 0)
                escritor.newPage();
            report::renderPage(benchPdfPaginas[i], 0, pintor);
        }
        // Ends the document inside the iteration, so finishing the file is counted.
        pintor.end();
    }
}

// The baseline: the same pages in one report, written once by the report layer's own
// PDF writer, which GerarPDF uses too.
void BM_BoletoPdfUmArquivo(benchmark::State& state)
{
    // A copy of the first report keeps its settings; its pages are cleared and those of all
    // reports, the first included, are appended in order. This happens before the loop, so
    // exportPdf alone is timed.
    report::PreparedReport todas = benchPdfPaginas.front();
    todas.pages.clear();
    for (const report::PreparedReport& pagina : benchPdfPaginas)
        todas.pages.insert(todas.pages.end(), pagina.pages.begin(), pagina.pages.end());
    QTemporaryDir pasta;
    const QString caminho = pasta.filePath(QStringLiteral("um.pdf"));
    for (auto _ : state)
        report::exportPdf(todas, caminho);
}

// One iteration is already 1,000 boletos, so each repetition makes a single pass.
BENCHMARK(BM_BoletoPdfMesclado)->Unit(benchmark::kMillisecond)->Repetitions(3)->Iterations(1);
BENCHMARK(BM_BoletoPdfDireto)->Unit(benchmark::kMillisecond)->Repetitions(3)->Iterations(1);
BENCHMARK(BM_BoletoPdfUmArquivo)->Unit(benchmark::kMillisecond)->Repetitions(3)->Iterations(1);

}  // namespace

// Sets up the data, runs the benchmarks and compares the times with the limits. The exit code is 0
// when the limits hold, 1 when the arguments or the preparation fail, and 2 when a limit is
// passed.
int main(int argc, char** argv)
{
    // Has to come before QApplication, which chooses its platform plugin when constructed. A value
    // already set by the user is kept.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const bench::ArgumentosComparacao argumentos(argc, argv);
    // Initialize takes its own flags out of argv and the check below rejects what is left, so a
    // mistyped flag ends the run before the long preparation.
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchPrepara();
    if (!benchPreparaArquivos()) return 1;
    benchPreparaPdf();
    bench::RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    // The bank files' folder goes with the run.
    delete benchPasta;
    // Any later call of benchCaminho would need the folder again; from here on just the times kept
    // by the reporter are used.
    benchPasta = nullptr;

    // The bank files: milliseconds per file of 10,000 titles, limit 500.
    bool arquivosNoLimite = true;
    for (const char* operacao : {"Remessa341", "Remessa104", "Retorno341", "Retorno104"}) {
        const auto lib = reporter.times.find(std::string("BM_") + operacao + "Biblioteca");
        const auto plain = reporter.times.find(std::string("BM_") + operacao + "Base");
        // A run filtered to some benchmarks has no times for the others; those are passed over and
        // do not count as a failure.
        if (lib == reporter.times.end() || plain == reporter.times.end()) continue;
        std::printf("%s of %d titles: library %.1f ms, plain fixed-width code %.1f ms, ratio %.2f (limit 500 ms)\n",
                    operacao, benchTitulosArquivo, lib->second, plain->second, lib->second / plain->second);
        // Once one operation reaches 500 ms the flag stays false, while the loop goes on to print
        // the rest.
        arquivosNoLimite = arquivosNoLimite && lib->second < 500.0;
    }

    // From here on the result can go up to 2 but is never set back to 0, so one limit passed is
    // enough to fail the run.
    int resultado = arquivosNoLimite ? 0 : 2;
    const auto base = reporter.times.find("BM_BoletoBase");
    const auto biblioteca = reporter.times.find("BM_BoletoBiblioteca");
    if (base != reporter.times.end() && biblioteca != reporter.times.end()) {
        // The reporter keeps milliseconds per iteration of 100,000 titles.
        const double porTitulo = biblioteca->second * 1000.0 / benchTitulos;
        // Milliseconds per pass times 1000, divided by 100,000 titles: a pass of 500 ms is 5 µs
        // per title, and the limit of 20 µs is a pass of 2,000 ms.
        const double basePorTitulo = base->second * 1000.0 / benchTitulos;
        std::printf("\n%d titles over 27 banks: barcode and typeable line %.2f µs per title, "
                    "baseline of precomputed fields %.2f µs per title (limit 20 µs)\n",
                    benchTitulos, porTitulo, basePorTitulo);
        if (porTitulo >= 20.0)
            resultado = 2;
    }
    // The road beside the same pages written as one file by the module's own PDF
    // writer, the writer GerarPDF uses: the files' creation and the merge are what
    // the road adds. Qt's PDF engine drawing the same pages is printed beside it.
    const auto mesclado = reporter.times.find("BM_BoletoPdfMesclado");
    const auto umArquivo = reporter.times.find("BM_BoletoPdfUmArquivo");
    if (mesclado != reporter.times.end() && umArquivo != reporter.times.end()) {
        const double porBoleto = mesclado->second / benchPaginas;
        const double basePorBoleto = umArquivo->second / benchPaginas;
        // Both passes cover the same 1,000 boletos, so the ratio of the totals is also the ratio
        // per boleto.
        const double razao = mesclado->second / umArquivo->second;
        std::printf("%d boletos: each written with GerarPDF and merged %.2f ms per boleto, the same pages as one PDF "
                    "by the module's own writer %.2f ms per boleto, ratio %.2f (limits 40 ms and 4x)\n",
                    benchPaginas, porBoleto, basePorBoleto, razao);
        // Either limit fails the run on its own. Exactly 40 ms already fails, while a ratio of
        // exactly 4 still passes.
        if (porBoleto >= 40.0 || razao > 4.0)
            resultado = 2;
        // Printed for information; it has no effect on the exit code.
        const auto direto = reporter.times.find("BM_BoletoPdfDireto");
        if (direto != reporter.times.end())
            std::printf("the same pages drawn onto Qt's PDF engine in one file %.2f ms per boleto: the road is %.2f times it\n",
                        direto->second / benchPaginas, mesclado->second / direto->second);
    }
    return resultado;
}
