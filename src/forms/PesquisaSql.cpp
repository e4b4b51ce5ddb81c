#include "src/forms/PesquisaSql.h"

#include <cmath>

#include "platform/data/DataSet.h"
#include "platform/data/Errors.h"
#include "platform/data/Format.h"

namespace forms {

int UltimaLinhaCom(const QStringList& linhas, const QString& marcador) {
    for (int i = static_cast<int>(linhas.size()) - 1; i >= 0; --i) {
        if (linhas[i].contains(marcador)) return i;
    }
    return -1;
}

QStringList SqlDaPesquisa(const QString& sql) {
    return {QStringLiteral("SELECT * FROM ("), sql, QStringLiteral(")"), MarcadorWhere, MarcadorOrderBy};
}

QStringList ComCondicaoDePesquisa(QStringList linhas, const QStringList& condicao) {
    int w = UltimaLinhaCom(linhas, MarcadorWhere);
    const int o = UltimaLinhaCom(linhas, MarcadorOrderBy);
    if (w >= 0 && o > w) linhas.erase(linhas.begin() + w, linhas.begin() + o);
    if (w < 0) w = o >= 0 ? o : static_cast<int>(linhas.size());
    linhas.insert(w, MarcadorWhere);
    for (int i = 0; i < condicao.size(); ++i) linhas.insert(w + 1 + i, condicao[i]);
    return linhas;
}

QStringList ComOrdenacao(QStringList linhas, const QString& ordem) {
    const int o = UltimaLinhaCom(linhas, MarcadorOrderBy);
    if (o >= 0) linhas.erase(linhas.begin() + o, linhas.end());
    linhas << MarcadorOrderBy << ordem;
    return linhas;
}

db::Field* ColunaDoResultado(const db::DataSet& dataSet, const QString& nome) {
    const QString procurado = nome.trimmed();
    if (procurado.isEmpty()) return nullptr;
    for (int i = 0; i < dataSet.FieldCount(); ++i) {
        db::Field& campo = dataSet.Fields(i);
        if (campo.FieldName().compare(procurado, Qt::CaseInsensitive) == 0) return &campo;
    }
    return nullptr;
}

std::vector<Coluna> ColunasDe(const db::DataSet& dataSet) {
    std::vector<Coluna> colunas;
    for (int i = 0; i < dataSet.FieldCount(); ++i) {
        const db::Field& campo = dataSet.Fields(i);
        colunas.push_back({campo.FieldName(), campo.DataType(), campo.ServerName()});
    }
    return colunas;
}

QStringList NomesDe(const std::vector<Coluna>& colunas) {
    QStringList nomes;
    for (const Coluna& coluna : colunas) nomes << coluna.nome;
    return nomes;
}

std::optional<Coluna> ProcuraColuna(const std::vector<Coluna>& colunas, const QString& nome) {
    const QString procurado = nome.trimmed();
    if (procurado.isEmpty()) return std::nullopt;
    for (const Coluna& coluna : colunas) {
        if (coluna.nome.compare(procurado, Qt::CaseInsensitive) == 0) return coluna;
    }
    return std::nullopt;
}

Coluna ColunaExigida(const std::vector<Coluna>& colunas, const QString& nome) {
    if (auto coluna = ProcuraColuna(colunas, nome)) return *coluna;
    throw db::ELogicError(QStringLiteral("\"%1\" não é uma coluna do resultado").arg(nome));
}

namespace {

QString pesquisaSqlEntreAspas(QString nome) {
    nome.replace(u'"', QStringLiteral("\"\""));
    return u'"' + nome + u'"';
}

}  // namespace

QString IdentificadorSql(const QString& nomeDoCampo) {
    QString nome = nomeDoCampo;
    bool temMinuscula = false;
    for (QChar c : nome) {
        if (c.isLower()) temMinuscula = true;
    }
    if (!temMinuscula) {
        const QString minusculo = nome.toLower();
        if (minusculo.toUpper() == nome) nome = minusculo;
    }
    return pesquisaSqlEntreAspas(nome);
}

QString IdentificadorSql(const Coluna& coluna) {
    return coluna.nomeNoServidor.isEmpty() ? IdentificadorSql(coluna.nome) : pesquisaSqlEntreAspas(coluna.nomeNoServidor);
}

QString IdentificadorSql(const db::Field& campo) { return pesquisaSqlEntreAspas(campo.ServerName()); }

bool CampoDeTexto(db::FieldType tipo) {
    return tipo == db::FieldType::String || tipo == db::FieldType::Memo || tipo == db::FieldType::Unknown;
}

bool CampoDeData(db::FieldType tipo) { return tipo == db::FieldType::Date || tipo == db::FieldType::DateTime; }

QString ExpressaoDaColuna(const Coluna& campo, Caixa caixa, bool comparaComoTexto) {
    QString coluna = IdentificadorSql(campo);
    if ((comparaComoTexto || caixa != Caixa::Identico) && !CampoDeTexto(campo.tipo)) {
        coluna = CampoDeData(campo.tipo) ? QStringLiteral("TO_CHAR(%1, 'DD/MM/YYYY')").arg(coluna)
                                         : QStringLiteral("CAST(%1 AS VARCHAR)").arg(coluna);
    }
    switch (caixa) {
    case Caixa::Maiusculas:
        return QStringLiteral("Upper(%1)").arg(coluna);
    case Caixa::Minusculas:
        return QStringLiteral("Lower(%1)").arg(coluna);
    case Caixa::Identico:
        break;
    }
    return coluna;
}

QString ValorNaCaixa(const QString& valor, Caixa caixa) {
    switch (caixa) {
    case Caixa::Maiusculas:
        return valor.toUpper();
    case Caixa::Minusculas:
        return valor.toLower();
    case Caixa::Identico:
        break;
    }
    return valor;
}

const QStringList& OperadoresPesquisa5() {
    static const QStringList lista = {QStringLiteral("Iniciado"), QStringLiteral("Finalizado"),
                                      QStringLiteral("Contendo"), QStringLiteral("="),
                                      QStringLiteral("<"),        QStringLiteral("<="),
                                      QStringLiteral(">"),        QStringLiteral(">="),
                                      QStringLiteral("<>")};
    return lista;
}

const QStringList& OperadoresPesquisa2() {
    static const QStringList lista = {QStringLiteral("Contendo"), QStringLiteral("Iniciado"),
                                      QStringLiteral("Finalizado"), QStringLiteral("="),
                                      QStringLiteral("<"),        QStringLiteral("<="),
                                      QStringLiteral(">"),        QStringLiteral(">="),
                                      QStringLiteral("<>")};
    return lista;
}

bool OperadorLike(const QString& operador) {
    return operador == u"Contendo" || operador == u"Iniciado" || operador == u"Finalizado";
}

std::optional<Predicado> MontaPredicado(const QString& operador, const QString& valor, const QString& nomeParametro) {
    const QString texto = valor.trimmed();
    const QString parametro = u':' + nomeParametro;
    if (operador == u"Contendo") return Predicado{QStringLiteral("LIKE ") + parametro, u'%' + texto + u'%'};
    if (operador == u"Iniciado") return Predicado{QStringLiteral("LIKE ") + parametro, texto + u'%'};
    if (operador == u"Finalizado") return Predicado{QStringLiteral("LIKE ") + parametro, u'%' + texto};
    static const QStringList comparacoes = {QStringLiteral("="),  QStringLiteral("<"),  QStringLiteral("<="),
                                            QStringLiteral(">"),  QStringLiteral(">="), QStringLiteral("<>")};
    if (comparacoes.contains(operador)) return Predicado{operador + u' ' + parametro, texto};
    return std::nullopt;
}

Predicado PredicadoExigido(const QString& operador, const QString& valor, const QString& nomeParametro) {
    auto predicado = MontaPredicado(operador, valor, nomeParametro);
    if (!predicado) throw db::ELogicError(QStringLiteral("Operador de pesquisa desconhecido: %1").arg(operador));
    return *predicado;
}

std::optional<QVariant> ValorDoTipo(db::FieldType tipo, const QString& texto) {
    switch (tipo) {
    case db::FieldType::Date:
    case db::FieldType::DateTime: {
        const auto data = db::StrToDate(texto.trimmed());
        if (!data || !data->isValid()) return std::nullopt;
        if (tipo == db::FieldType::Date) return QVariant(*data);
        return QVariant(QDateTime(*data, QTime(0, 0)));
    }
    case db::FieldType::Integer: {
        const auto numero = db::StrToFloat(texto.trimmed());
        if (!numero || *numero != std::trunc(*numero)) return std::nullopt;
        return QVariant(static_cast<qint64>(*numero));
    }
    case db::FieldType::Float: {
        const auto numero = db::StrToFloat(texto.trimmed());
        if (!numero) return std::nullopt;
        return QVariant(*numero);
    }
    case db::FieldType::Boolean: {
        const auto numero = db::StrToFloat(texto.trimmed());
        if (!numero) return std::nullopt;
        return QVariant(*numero != 0);
    }
    default:
        return QVariant(texto);
    }
}

QString CommaText(const QStringList& itens) {
    QStringList partes;
    for (const QString& item : itens) {
        if (item.isEmpty() || item.contains(u' ') || item.contains(u',') || item.contains(u'"')) {
            QString aspas = item;
            aspas.replace(u'"', QStringLiteral("\"\""));
            partes << u'"' + aspas + u'"';
        } else {
            partes << item;
        }
    }
    return partes.join(u',');
}

QStringList DeCommaText(const QString& texto) {
    QStringList itens;
    const qsizetype n = texto.size();
    qsizetype i = 0;
    while (i < n) {
        while (i < n && (texto[i] == u' ' || texto[i] == u',')) ++i;
        if (i >= n) break;
        QString item;
        if (texto[i] == u'"') {
            ++i;
            while (i < n) {
                if (texto[i] == u'"') {
                    if (i + 1 < n && texto[i + 1] == u'"') {
                        item += u'"';
                        i += 2;
                        continue;
                    }
                    ++i;
                    break;
                }
                item += texto[i++];
            }
        } else {
            while (i < n && texto[i] != u',' && texto[i] != u' ') item += texto[i++];
        }
        itens << item;
    }
    return itens;
}

QString NovoNomeParametro(const QString& prefixo, const QStringList& usados) {
    for (int n = 1;; ++n) {
        const QString nome = prefixo + QString::number(n);
        if (!usados.contains(nome, Qt::CaseInsensitive)) return nome;
    }
}

// Criteria text ----------------------------------------------------------------

ECriterioInvalido::ECriterioInvalido(const QString& mensagem) : std::runtime_error(mensagem.toStdString()) {}

namespace {

bool criterioInicioPalavra(QChar c) { return c.isLetter() || c == u'_'; }
bool criterioParteNome(QChar c) { return c.isLetterOrNumber() || c == u'_' || c == u'$' || c == u'#'; }

// The next word after position i (skipping blanks), upper-cased.
QString criterioProximaPalavra(const QString& texto, qsizetype i) {
    const qsizetype n = texto.size();
    while (i < n && texto[i].isSpace()) ++i;
    qsizetype j = i;
    while (j < n && criterioParteNome(texto[j])) ++j;
    return texto.mid(i, j - i).toUpper();
}

// The column as the statement reads it: a pattern (LIKE, NOT LIKE) compares text.
QString criterioColuna(const Coluna& coluna, const QString& texto, qsizetype depois) {
    QString proxima = criterioProximaPalavra(texto, depois);
    if (proxima == u"NOT") {
        qsizetype k = depois;
        while (k < texto.size() && texto[k].isSpace()) ++k;
        proxima = criterioProximaPalavra(texto, k + 3);
    }
    return ExpressaoDaColuna(coluna, Caixa::Identico, proxima == u"LIKE");
}

}  // namespace

CriterioSql ConverteCriterio(const QString& texto, const std::vector<Coluna>& campos, const QStringList& parametros,
                             const std::function<QString()>& novoParametro) {
    static const QStringList palavras = {
        QStringLiteral("AND"), QStringLiteral("OR"), QStringLiteral("NOT"),  QStringLiteral("LIKE"),
        QStringLiteral("BETWEEN"), QStringLiteral("IS"), QStringLiteral("NULL"), QStringLiteral("IN"),
        QStringLiteral("ESCAPE")};
    static const QStringList funcoes = {QStringLiteral("UPPER"), QStringLiteral("LOWER"), QStringLiteral("TRIM"),
                                        QStringLiteral("NVL"), QStringLiteral("TRUNC")};
    static const QStringList operadores = {QStringLiteral("<>"), QStringLiteral("!="), QStringLiteral("<="),
                                           QStringLiteral(">="), QStringLiteral("||")};

    CriterioSql resultado;
    QString& sql = resultado.sql;
    int nivel = 0;
    const qsizetype n = texto.size();
    qsizetype i = 0;
    auto literal = [&](const QVariant& valor) {
        const QString nome = novoParametro();
        resultado.literais.push_back({nome, valor});
        sql += u':' + nome;
    };
    while (i < n) {
        const QChar c = texto[i];
        const QChar seguinte = i + 1 < n ? texto[i + 1] : QChar();
        if (c.isSpace()) {
            if (!sql.endsWith(u' ')) sql += u' ';
            ++i;
        } else if (c == u'"') {
            QString nome;
            qsizetype j = i + 1;
            bool fechado = false;
            while (j < n) {
                if (texto[j] == u'"') {
                    if (j + 1 < n && texto[j + 1] == u'"') {
                        nome += u'"';
                        j += 2;
                        continue;
                    }
                    fechado = true;
                    ++j;
                    break;
                }
                nome += texto[j++];
            }
            const auto coluna = fechado ? ProcuraColuna(campos, nome) : std::nullopt;
            if (!coluna || coluna->nome.compare(nome, Qt::CaseInsensitive) != 0)
                throw ECriterioInvalido(QStringLiteral("Campo desconhecido: \"%1\"").arg(nome));
            sql += criterioColuna(*coluna, texto, j);
            i = j;
        } else if (c == u'\'') {
            QString valor;
            qsizetype j = i + 1;
            bool fechado = false;
            while (j < n) {
                if (texto[j] == u'\'') {
                    if (j + 1 < n && texto[j + 1] == u'\'') {
                        valor += u'\'';
                        j += 2;
                        continue;
                    }
                    fechado = true;
                    ++j;
                    break;
                }
                valor += texto[j++];
            }
            if (!fechado) throw ECriterioInvalido(QStringLiteral("Texto sem o apóstrofo de fechamento."));
            literal(valor);
            i = j;
        } else if (c.isDigit()) {
            qsizetype j = i;
            while (j < n && texto[j].isDigit()) ++j;
            bool decimal = false;
            if (j + 1 < n && texto[j] == u'.' && texto[j + 1].isDigit()) {
                decimal = true;
                ++j;
                while (j < n && texto[j].isDigit()) ++j;
            }
            if (j < n && criterioParteNome(texto[j]))
                throw ECriterioInvalido(QStringLiteral("Número inválido: %1").arg(texto.mid(i, j - i + 1)));
            const QString numero = texto.mid(i, j - i);
            bool convertido = false;
            const QVariant valor = decimal ? QVariant(numero.toDouble(&convertido)) : QVariant(numero.toLongLong(&convertido));
            if (!convertido) throw ECriterioInvalido(QStringLiteral("Número inválido: %1").arg(numero));
            literal(valor);
            i = j;
        } else if (criterioInicioPalavra(c)) {
            qsizetype j = i + 1;
            while (j < n && criterioParteNome(texto[j])) ++j;
            const QString palavra = texto.mid(i, j - i);
            const QString maiuscula = palavra.toUpper();
            qsizetype k = j;
            while (k < n && texto[k].isSpace()) ++k;
            const bool chamada = k < n && texto[k] == u'(';
            if (palavras.contains(maiuscula)) {
                sql += maiuscula;
            } else if (chamada && funcoes.contains(maiuscula)) {
                sql += maiuscula;
            } else if (const auto coluna = ProcuraColuna(campos, palavra); coluna && coluna->nome.compare(palavra, Qt::CaseInsensitive) == 0) {
                sql += criterioColuna(*coluna, texto, j);
            } else {
                throw ECriterioInvalido(QStringLiteral("Campo desconhecido: %1").arg(palavra));
            }
            i = j;
        } else if (c == u':' && seguinte != u':' && seguinte != u'=' && criterioParteNome(seguinte)) {
            qsizetype j = i + 1;
            while (j < n && criterioParteNome(texto[j])) ++j;
            const QString nome = texto.mid(i + 1, j - i - 1);
            if (!parametros.contains(nome, Qt::CaseInsensitive))
                throw ECriterioInvalido(QStringLiteral("Parâmetro desconhecido: :%1").arg(nome));
            sql += u':' + nome;
            i = j;
        } else if (c == u'(' || c == u')') {
            nivel += c == u'(' ? 1 : -1;
            if (nivel < 0) throw ECriterioInvalido(QStringLiteral("Parênteses não balanceados."));
            sql += c;
            ++i;
        } else if (const QString par = texto.mid(i, 2); operadores.contains(par)) {
            sql += par;
            i += 2;
        } else if ((c == u'-' && seguinte == u'-') || (c == u'/' && seguinte == u'*')) {
            throw ECriterioInvalido(QStringLiteral("Comentários não são permitidos."));
        } else if (QStringLiteral("=<>,+-*/").contains(c)) {
            sql += c;
            ++i;
        } else {
            throw ECriterioInvalido(QStringLiteral("Caractere não permitido: %1").arg(c));
        }
    }
    if (nivel != 0) throw ECriterioInvalido(QStringLiteral("Parênteses não balanceados."));
    resultado.sql = resultado.sql.trimmed();
    return resultado;
}

// Title-click sort over free text --------------------------------------------------

QString TextoOrdenadoPorTitulo(const QString& sql, const QString& coluna) {
    QString texto = sql;
    const QString semQuebraFinal = texto.endsWith(u'\n') ? texto.left(texto.size() - 1) : texto;
    const QString minusculo = texto.toLower();
    const qsizetype posWhere = minusculo.indexOf(QStringLiteral("where"));
    const qsizetype posOrder = minusculo.indexOf(QStringLiteral("order by"));

    qsizetype fimCorpo = semQuebraFinal.size();
    if (posWhere >= 0) fimCorpo = posWhere;
    if (posOrder >= 0 && posOrder < fimCorpo) fimCorpo = posOrder;
    const QString corpo = texto.left(fimCorpo);

    QString condicao;
    if (posWhere >= 0) {
        const qsizetype inicio = posWhere + 6;
        const qsizetype fim = posOrder > posWhere ? posOrder : semQuebraFinal.size();
        if (fim > inicio) condicao = texto.mid(inicio, fim - inicio);
    }
    QString ordemAntiga;
    if (posOrder >= 0 && posOrder + 9 <= semQuebraFinal.size()) ordemAntiga = semQuebraFinal.mid(posOrder + 9);

    QString novo = corpo;
    if (!condicao.trimmed().isEmpty()) novo += QStringLiteral(" where ") + condicao.trimmed();
    const bool ascendente =
        texto.contains(QStringLiteral(" order by ") + coluna + QStringLiteral(" ASC /* ORDER ASC */"), Qt::CaseInsensitive);
    const QString direcao = ascendente ? QStringLiteral(" DESC /* ORDER DESC */") : QStringLiteral(" ASC /* ORDER ASC */");
    if (ordemAntiga.trimmed() != coluna) novo += QStringLiteral(" order by ") + coluna + direcao;
    return novo;
}

}  // namespace forms
