// Turns the description files of the module's SOAP proxies (*.ws, one declaration per
// line; the format is told in src/integration/ws/README.md) into C++: for each file a
// header with the typed classes, enumerations and the proxy class of its service, and a
// source with the descriptor tables of the SOAP layer (platform/net/Soap.h), the
// conversions between the classes and the layer's values and the proxy's operations.
//
//   gerador_ws OUTPUT_DIR FILE.ws...
//
// Every file named is read before anything is written, so a reference may cross files
// (through `import`). A malformed line, an undeclared type or an ambiguous short name
// stops with "file:line: message" and exit status 1; nothing is written then.

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iostream>
#include <map>
#include <memory>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace {

struct Local {
    std::string arquivo;
    int linha = 0;
};

// Ends the process, so code after a failed check can rely on the condition it tested.
[[noreturn]] void falha(const Local& l, const std::string& texto) {
    std::cerr << l.arquivo << ':' << l.linha << ": " << texto << '\n';
    std::exit(1);
}

// ---- Model -------------------------------------------------------------------------------

enum class Simples { Nenhum, String, Int, Long, Short, Double, Boolean, UnsignedByte, Decimal, DateTime, Any, Bytes };

// Declared ahead because the model is circular: a Ref points to a Tipo that itself holds Refs, and
// a Tipo points back to the Unidade that owns it.
struct Tipo;
struct Unidade;

// A reference to a type as a line writes it: a simple word, a name (with its namespace
// where the line gives one), or a list of either.
struct Ref {
    // leRef fills either this or nome. Nenhum therefore means that a name has to be looked up.
    Simples simples = Simples::Nenhum;
    std::string nome;
    // The short name, or empty where the line gave none; the lookup then accepts a match in
    // whatever namespace it finds one.
    std::string ns;
    // Set by "list of", and also by resolve when the name turns out to be a declared list. After
    // resolution a true value goes with a non-null listaTipo.
    bool lista = false;
    bool pagina = false;  // "page of X" (an envelope's argument only)
    Local local;
    // Stays null for a simple word, and is cleared again when the name was that of a declared
    // list, which moves to listaTipo.
    const Tipo* tipo = nullptr;   // the named type, once resolved
    const Tipo* listaTipo = nullptr;  // the list type of a list reference
};

struct Membro {
    std::string nome;
    Ref ref;
    // Set by the mark "(required)", or by resolveTudo for the records of a service whose members
    // are all required. It decides between a plain public field and a getter, setter and flag in
    // the generated class.
    bool obrigatorio = false;
    bool anulavel = false;  // "nullable"
    bool naoQualificado = false;
    bool ilimitado = false;
};

// One structure for the five roles; papel tells which fields count. Contracts and envelopes use
// membros, enumerations valores, lists item and nomeItem, simple types simples.
struct Tipo {
    enum class Papel { Contrato, Envelope, Enumeracao, Lista, Simples } papel = Papel::Contrato;
    std::string nome;
    std::string ns;
    std::vector<Membro> membros;
    std::vector<std::string> valores;
    // A list: its item and the item's element name. A simple type: its kind.
    Ref item;
    // May be empty after reading when the line has no "item NAME"; resolveTudo then fills it from
    // the item's type.
    std::string nomeItem;
    Simples simples = Simples::Nenhum;
    std::string grupo;
    Local local;
    // The owner, set during resolution. refDescritor compares it with the unit being written to
    // choose between a direct table entry and the other unit's accessor.
    Unidade* unidade = nullptr;
    bool implicita = false;  // a list type made by the list rule, with no line of its own
    bool obrigatorios = false;  // the service's records: every member required
};

struct Parametro {
    std::string nome;
    Ref ref;
    // From the mark "may be nil". For a numeric, boolean or enumeration parameter it turns the
    // proxy's argument into an optional.
    bool podeSerNulo = false;
    enum class Direcao { Entra, Sai, EntraSai } direcao = Direcao::Entra;
};

struct Operacao {
    std::string nome;
    std::vector<Parametro> parametros;
    Ref resultado;
    bool temResultado = true;
    // Filled by resolveTudo from the operation's name and the service's suffix when the line names
    // no element: with the default suffix, Consulta gives "ConsultaResult".
    std::string elementoResultado;  // empty: the first child of the reply's wrapper
    Local local;
};

struct Servico {
    std::string nome;
    bool documento = true;
    std::string ns;  // short name
    // While the options are being read this may hold a lone "+" as a placeholder for the service's
    // own namespace.
    std::string acaoPrefixo;  // a namespace whose URI starts the action ("+..."), or empty
    std::string acao;
    std::string charset = "utf-8";
    // The text "none" in the first field means that the proxy gets no default constructor.
    std::string endpointVar, endpointChave;
    bool membrosOpcionais = true;
    bool elementos = true;
    std::string sufixoResultado = "Result";
    bool parametrosQualificados = true;
    // nil=marked: only the members marked nullable and the parameters marked may be nil
    // may be nil (texts, contracts and lists too), as the service's schema says.
    bool nilMarcado = false;
    Local local;
};

struct Configuracao {
    std::string id, var, chave, padrao;
};

// The URI is composed when the generated tables are built, not here: the setting's value followed
// by sufixo, or sufixo alone when configuracao is empty.
struct Namespace {
    std::string curto;
    std::string configuracao;  // a setting's id, or empty for a literal URI
    std::string sufixo;        // after the setting's value; the literal URI otherwise
    Local local;
};

struct Unidade {
    std::string nome;
    std::string arquivo;
    std::vector<std::string> importacoes;
    std::vector<Unidade*> importadas;
    // Held by pointer because resolution appends list types while Refs and the list map already
    // point to earlier ones; growing the vector leaves the types themselves where they are.
    std::vector<std::unique_ptr<Tipo>> tipos;
    std::unique_ptr<Servico> servico;
    std::vector<Operacao> operacoes;
    std::string arrays;  // the namespace of lists of simple values, where declared
};

// Settings and namespaces are shared by the files of one run. A namespace line looks its setting
// up at once, so a setting from another file counts only when that file comes earlier on the
// command line. The namespaces of types are checked after the reading, so their order is free.
std::map<std::string, Configuracao> configuracoes;
std::map<std::string, Namespace> namespaces;
std::vector<std::unique_ptr<Unidade>> unidades;

// ---- Lines -------------------------------------------------------------------------------

std::string apara(std::string s) {
    // The carriage return is stripped too, so files with CRLF line ends read like the others. A
    // text of blanks alone gives an empty string.
    const auto b = s.find_first_not_of(" \t\r");
    if (b == std::string::npos) return {};
    const auto e = s.find_last_not_of(" \t\r");
    return s.substr(b, e - b + 1);
}

// Cuts at separators outside parentheses and trims the pieces. There is at least one piece, and a
// trailing separator leaves an empty one: "a;(b;c);" gives "a", "(b;c)" and "". Callers rely on
// that empty piece to refuse a stray separator.
std::vector<std::string> divide(const std::string& s, char sep) {
    std::vector<std::string> out;
    std::string atual;
    int parenteses = 0;
    for (char c : s) {
        if (c == '(') ++parenteses;
        if (c == ')') --parenteses;
        if (c == sep && parenteses == 0) {
            out.push_back(apara(atual));
            atual.clear();
        } else {
            atual += c;
        }
    }
    out.push_back(apara(atual));
    return out;
}

// Words separated by blanks; a comma is a word of its own.
std::vector<std::string> palavras(std::string s) {
    // The index jumps past the comma after the first insertion, or the same comma would be met
    // again without end. For "int,nullable" the comma at 3 moves to 4, the second blank goes in at
    // 5, and the scan resumes at the "n".
    for (std::size_t i = 0; i < s.size(); ++i)
        if (s[i] == ',') {
            s.insert(i, " ");
            i += 2;
            s.insert(i, " ");
        }
    std::istringstream in(s);
    std::vector<std::string> out;
    for (std::string w; in >> w;) out.push_back(w);
    return out;
}

// Bytes from 0x80 up pass, so accented UTF-8 letters are allowed here and dealt with later by
// identificador. The unsigned type matters: std::isalnum is undefined for negative values.
bool ehNome(const std::string& s) {
    if (s.empty()) return false;
    for (unsigned char c : s)
        if (!(std::isalnum(c) || c == '_' || c >= 0x80)) return false;
    return !std::isdigit(static_cast<unsigned char>(s[0]));
}

// Dotted names, checked piece by piece. "A..B" is refused because its middle piece is empty.
bool ehNamespace(const std::string& s) {
    if (s.empty()) return false;
    for (const std::string& p : divide(s, '.'))
        if (!ehNome(p)) return false;
    return true;
}

// Nenhum tells the caller to treat the word as a type's name. Since this lookup comes first, a
// declared type called "int" or "any" could not be referred to.
Simples simplesDe(const std::string& w) {
    static const std::map<std::string, Simples> m = {
        {"string", Simples::String},   {"int", Simples::Int},         {"long", Simples::Long},       {"short", Simples::Short},
        {"double", Simples::Double},   {"boolean", Simples::Boolean}, {"unsignedByte", Simples::UnsignedByte},
        {"decimal", Simples::Decimal}, {"dateTime", Simples::DateTime}, {"any", Simples::Any},
        {"bytes", Simples::Bytes}};
    const auto i = m.find(w);
    return i == m.end() ? Simples::Nenhum : i->second;
}

// "X", "X (ns)", "list of X", "list of X (ns)", "page of X (ns)"; the rest of the words
// are handed back.
Ref leRef(std::vector<std::string>& w, const Local& l, bool aceitaPagina = false) {
    // Takes its words off the front of w, so what is left afterwards is the caller's to interpret:
    // marks, "item NAME" or "element NAME".
    Ref r;
    r.local = l;
    if (w.size() >= 2 && w[0] == "list" && w[1] == "of") {
        r.lista = true;
        w.erase(w.begin(), w.begin() + 2);
    } else if (aceitaPagina && w.size() >= 2 && w[0] == "page" && w[1] == "of") {
        r.pagina = true;
        w.erase(w.begin(), w.begin() + 2);
    }
    if (w.empty()) falha(l, "falta o tipo");
    const std::string nome = w[0];
    w.erase(w.begin());
    r.simples = simplesDe(nome);
    if (r.simples == Simples::Nenhum) {
        if (!ehNome(nome)) falha(l, "nome de tipo inválido: " + nome);
        r.nome = nome;
        // A parenthesised word after a type name is its namespace, except "(required)", which is a
        // mark and stays in the list. Simple words take no namespace, so for them this step is not
        // reached.
        if (!w.empty() && w[0].size() > 2 && w[0].front() == '(' && w[0].back() == ')' && w[0] != "(required)") {
            r.ns = w[0].substr(1, w[0].size() - 2);
            if (!ehNamespace(r.ns)) falha(l, "namespace inválido: " + w[0]);
            w.erase(w.begin());
        }
    }
    return r;
}

// A member's or a parameter's "name type[, mark]...": its name, its type and its marks
// (the words between commas after the type).
struct Declarado {
    std::string nome;
    Ref ref;
    std::vector<std::string> marcas;
};

Declarado leDeclarado(const std::string& texto, const Local& l, const char* oQue) {
    std::vector<std::string> w = palavras(texto);
    if (w.size() < 2) falha(l, std::string(oQue) + " sem tipo: " + texto);
    Declarado d;
    d.nome = w[0];
    if (!ehNome(d.nome)) falha(l, std::string("nome de ") + oQue + " inválido: " + d.nome);
    w.erase(w.begin());
    d.ref = leRef(w, l);
    // Marks may have several words, so the words are joined with blanks again and then cut at the
    // commas. From "x int, may be nil, in and out" remains ", may be nil , in and out", which
    // gives an empty piece, dropped below, then "may be nil" and "in and out".
    std::string marcas;
    for (const std::string& x : w) marcas += (marcas.empty() ? "" : " ") + x;
    for (const std::string& m : divide(marcas, ','))
        if (!m.empty()) d.marcas.push_back(m);
    return d;
}

// "Name (ns): rest" of a declaration line, after its keyword.
void leCabecalho(const std::string& resto, const Local& l, std::string& nome, std::string& ns, std::string& corpo) {
    // The first colon ends the header. Name and parenthesised namespace must be two words, so
    // "Nome(ns):" without the blank is refused. The body may come back empty; the caller decides
    // whether that is allowed.
    const auto doisPontos = resto.find(':');
    if (doisPontos == std::string::npos) falha(l, "falta ':' depois do nome");
    const std::vector<std::string> cab = palavras(resto.substr(0, doisPontos));
    if (cab.size() != 2 || cab[1].size() < 3 || cab[1].front() != '(' || cab[1].back() != ')')
        falha(l, "esperava 'Nome (namespace):'");
    nome = cab[0];
    ns = cab[1].substr(1, cab[1].size() - 2);
    if (!ehNome(nome)) falha(l, "nome inválido: " + nome);
    if (!ehNamespace(ns)) falha(l, "namespace inválido: " + ns);
    corpo = apara(resto.substr(doisPontos + 1));
}

std::map<std::string, std::string> opcoes(const std::vector<std::string>& w, std::size_t de, const Local& l) {
    std::map<std::string, std::string> out;
    for (std::size_t i = de; i < w.size(); ++i) {
        // Only the first "=" separates, so a value may contain others. A word without one becomes
        // a key with an empty value, and quotes around a value are dropped.
        const auto igual = w[i].find('=');
        std::string chave = igual == std::string::npos ? w[i] : w[i].substr(0, igual);
        std::string valor = igual == std::string::npos ? std::string() : w[i].substr(igual + 1);
        if (valor.size() >= 2 && valor.front() == '"' && valor.back() == '"') valor = valor.substr(1, valor.size() - 2);
        if (out.count(chave)) falha(l, "opção repetida: " + chave);
        out[chave] = valor;
    }
    return out;
}

// Reads one file into the model in a single pass. Types are kept as written, names and all;
// looking them up waits for resolveTudo, so a line may refer to a type declared further down or in
// a file not read yet.
void leArquivo(Unidade& u) {
    std::ifstream in(u.arquivo);
    if (!in) falha({u.arquivo, 0}, "não foi possível ler o arquivo");
    std::string grupo;
    std::string linha;
    int n = 0;
    while (std::getline(in, linha)) {
        // Counted before blank lines and comments are skipped, so that messages give the line an
        // editor shows.
        ++n;
        const Local l{u.arquivo, n};
        linha = apara(linha);
        if (linha.empty() || linha[0] == '#') continue;
        const auto espaco = linha.find(' ');
        const std::string chave = linha.substr(0, espaco);
        const std::string resto = espaco == std::string::npos ? std::string() : apara(linha.substr(espaco + 1));
        const std::vector<std::string> w = palavras(resto);
        if (chave == "import") {
            if (w.size() != 1 || !ehNome(w[0])) falha(l, "esperava 'import Unidade'");
            u.importacoes.push_back(w[0]);
        } else if (chave == "setting") {
            if (w.size() != 4) falha(l, "esperava 'setting Id VARIAVEL grupo/item valor'");
            if (configuracoes.count(w[0])) falha(l, "configuração repetida: " + w[0]);
            std::string padrao = w[3];
            if (padrao.size() >= 2 && padrao.front() == '"' && padrao.back() == '"') padrao = padrao.substr(1, padrao.size() - 2);
            configuracoes[w[0]] = {w[0], w[1], w[2], padrao};
        } else if (chave == "namespace") {
            if (w.size() != 2 || !ehNamespace(w[0])) falha(l, "esperava 'namespace Curto Configuracao[+sufixo]' ou 'namespace Curto \"uri\"'");
            if (namespaces.count(w[0])) falha(l, "namespace repetido: " + w[0]);
            Namespace ns{w[0], {}, {}, l};
            if (w[1].size() >= 2 && w[1].front() == '"' && w[1].back() == '"') {
                ns.sufixo = w[1].substr(1, w[1].size() - 2);
            } else {
                // "Curto Id+sufixo" splits at the first plus sign into the setting Id and the
                // suffix; without a plus sign the whole word is the setting's id.
                const auto mais = w[1].find('+');
                ns.configuracao = w[1].substr(0, mais);
                if (mais != std::string::npos) ns.sufixo = w[1].substr(mais + 1);
                if (!configuracoes.count(ns.configuracao)) falha(l, "configuração não declarada: " + ns.configuracao);
            }
            namespaces[w[0]] = ns;
        } else if (chave == "arrays") {
            if (w.size() != 1) falha(l, "esperava 'arrays Namespace'");
            u.arrays = w[0];
        } else if (chave == "service") {
            std::vector<std::string> sw;
            {
                // Split at blanks alone: palavras would set the comma in
                // "endpoint=VARIAVEL,grupo/item" apart and break the option in pieces.
                std::istringstream partes(resto);
                for (std::string x; partes >> x;) sw.push_back(x);
            }
            if (u.servico) falha(l, "um arquivo declara um serviço só");
            if (sw.size() < 2 || (sw[1] != "document" && sw[1] != "rpc")) falha(l, "esperava 'service Nome document|rpc opções'");
            auto s = std::make_unique<Servico>();
            s->nome = sw[0];
            s->documento = sw[1] == "document";
            s->local = l;
            // The style sets the defaults: a document service has optional members and element
            // entries, an rpc one has neither. They must be set before the options loop, where
            // members= and elements= may override them.
            s->membrosOpcionais = s->documento;
            s->elementos = s->documento;
            bool temAcao = false;
            // The options come out of a map in alphabetical order, not in that of the line, so
            // "action" is handled before "namespace". That is why a leading "+" can only leave a
            // placeholder, replaced after the loop.
            for (const auto& [k, v] : opcoes(sw, 2, l)) {
                if (k == "namespace") s->ns = v;
                else if (k == "action") {
                    temAcao = true;
                    if (!v.empty() && v[0] == '+') {
                        s->acaoPrefixo = "+";  // the service's namespace, once read
                        s->acao = v.substr(1);
                    } else {
                        s->acao = v;
                    }
                } else if (k == "charset") s->charset = v;
                else if (k == "endpoint" && v == "none") {
                    s->endpointVar = "none";  // composed by a hand-written getter
                } else if (k == "endpoint") {
                    const auto virgula = v.find(',');
                    if (virgula == std::string::npos) falha(l, "endpoint=VARIAVEL,grupo/item");
                    s->endpointVar = v.substr(0, virgula);
                    s->endpointChave = v.substr(virgula + 1);
                } else if (k == "members") {
                    if (v != "optional" && v != "required") falha(l, "members=optional|required");
                    s->membrosOpcionais = v == "optional";
                } else if (k == "elements") {
                    if (v != "yes" && v != "no") falha(l, "elements=yes|no");
                    s->elementos = v == "yes";
                } else if (k == "nil") {
                    if (v != "marked") falha(l, "nil=marked");
                    s->nilMarcado = true;
                } else if (k == "result") s->sufixoResultado = v == "none" ? std::string() : v;
                else if (k == "parameters") {
                    if (v != "qualified" && v != "unqualified") falha(l, "parameters=qualified|unqualified");
                    s->parametrosQualificados = v == "qualified";
                } else falha(l, "opção desconhecida: " + k);
            }
            if (s->acaoPrefixo == "+") s->acaoPrefixo = s->ns;
            // The action must be given but may be empty, which is why a flag and not the text is
            // tested.
            if (s->ns.empty() || !temAcao || s->endpointVar.empty()) falha(l, "o serviço precisa de namespace=, action= e endpoint=");
            if (s->acaoPrefixo.empty() && s->acao.find("%operationName%") == std::string::npos && !s->acao.empty())
                falha(l, "a ação não tem %operationName%");
            u.servico = std::move(s);
        } else if (chave == "group") {
            if (w.size() != 1) falha(l, "esperava 'group nome'");
            // Applies to the types that follow, until the next group line.
            grupo = w[0];
        } else if (chave == "contract" || chave == "record") {
            // "contract" and "record" are read alike and both keep the role Contrato. An empty
            // body makes a type without members, whereas a semicolon after the last member leaves
            // an empty piece that leDeclarado refuses.
            auto t = std::make_unique<Tipo>();
            std::string corpo;
            leCabecalho(resto, l, t->nome, t->ns, corpo);
            t->local = l;
            t->grupo = grupo;
            if (!corpo.empty())
                for (const std::string& m : divide(corpo, ';')) {
                    Declarado d = leDeclarado(m, l, "membro");
                    Membro membro;
                    membro.nome = d.nome;
                    membro.ref = d.ref;
                    for (const std::string& f : d.marcas) {
                        if (f == "(required)") membro.obrigatorio = true;
                        else if (f == "nullable") membro.anulavel = true;
                        else if (f == "unqualified") membro.naoQualificado = true;
                        else if (f == "unbounded") membro.ilimitado = true;
                        else falha(l, "marca desconhecida no membro " + membro.nome + ": " + f);
                    }
                    for (const Membro& outro : t->membros)
                        if (outro.nome == membro.nome) falha(l, "membro repetido: " + membro.nome);
                    t->membros.push_back(std::move(membro));
                }
            u.tipos.push_back(std::move(t));
        } else if (chave == "enum") {
            auto t = std::make_unique<Tipo>();
            t->papel = Tipo::Papel::Enumeracao;
            std::string corpo;
            leCabecalho(resto, l, t->nome, t->ns, corpo);
            t->local = l;
            t->grupo = grupo;
            // An empty body still gives one empty piece, which fails the name check, so an
            // enumeration has at least one value.
            for (const std::string& v : divide(corpo, ',')) {
                if (!ehNome(v)) falha(l, "valor inválido: '" + v + "'");
                if (std::find(t->valores.begin(), t->valores.end(), v) != t->valores.end()) falha(l, "valor repetido: " + v);
                t->valores.push_back(v);
            }
            // The generated enumeration is stored in a std::uint8_t and numbered from 0 in the
            // order of the line.
            if (t->valores.size() > 255) falha(l, "uma enumeração tem no máximo 255 valores");
            u.tipos.push_back(std::move(t));
        } else if (chave == "list") {
            // list Name (ns): Item [(ns)] [item NAME]
            auto t = std::make_unique<Tipo>();
            t->papel = Tipo::Papel::Lista;
            std::string corpo;
            leCabecalho(resto, l, t->nome, t->ns, corpo);
            t->local = l;
            t->grupo = grupo;
            std::vector<std::string> lw = palavras(corpo);
            t->item = leRef(lw, l);
            // Catches "list of" written as the item. An item whose name belongs to another list
            // can be recognised only after the lookup, so resolveTudo tests for that.
            if (t->item.lista) falha(l, "uma lista de listas não é declarada");
            if (lw.size() == 2 && lw[0] == "item") {
                t->nomeItem = lw[1];
            } else if (!lw.empty()) {
                falha(l, "esperava 'item NOME' depois do tipo dos itens");
            }
            u.tipos.push_back(std::move(t));
        } else if (chave == "simple") {
            auto t = std::make_unique<Tipo>();
            t->papel = Tipo::Papel::Simples;
            std::string corpo;
            leCabecalho(resto, l, t->nome, t->ns, corpo);
            t->local = l;
            t->grupo = grupo;
            // The whole body must be one simple word; more text after it finds no match and is
            // refused.
            t->simples = simplesDe(corpo);
            if (t->simples == Simples::Nenhum) falha(l, "um tipo simples é de um tipo do XML Schema: " + corpo);
            u.tipos.push_back(std::move(t));
        } else if (chave == "envelope") {
            // envelope Name result|page ARGUMENT
            if (w.size() < 3 || (w[1] != "result" && w[1] != "page")) falha(l, "esperava 'envelope Nome result|page argumento'");
            auto t = std::make_unique<Tipo>();
            t->papel = Tipo::Papel::Envelope;
            t->nome = w[0];
            if (!ehNome(t->nome)) falha(l, "nome inválido: " + t->nome);
            // Envelope lines carry no namespace. This fixed short name must be declared by a
            // namespace line like the others, or resolveTudo stops.
            t->ns = "ZEV.WebService";
            t->local = l;
            t->grupo = grupo;
            std::vector<std::string> aw(w.begin() + 2, w.end());
            Ref arg = leRef(aw, l, true);
            if (!aw.empty()) falha(l, "sobra depois do argumento: " + aw[0]);
            if (w[1] == "result") {
                if (arg.pagina) arg.lista = false;
                // A result envelope has these five members, with the argument as the type of
                // Objeto. A "page of X" argument is still unresolved here; resolveTudo replaces it
                // with the page envelope found for X.
                t->membros = {{"CodigoMensagem", {Simples::Int, {}, {}, false, false, l}},
                              {"DataRetorno", {Simples::String, {}, {}, false, false, l}},
                              {"Mensagem", {Simples::String, {}, {}, false, false, l}},
                              {"Objeto", arg},
                              {"Status", {Simples::Boolean, {}, {}, false, false, l}}};
            } else {
                if (arg.pagina) falha(l, "uma página não leva outra página");
                // The items become a list even where the line names just the type: "envelope
                // Pagina page Item" gives Itens as a list of Item. The page lookup recognises such
                // envelopes by exactly these two members, with Itens first.
                arg.lista = true;
                t->membros = {{"Itens", arg}, {"NumeroTotalDeRegistro", {Simples::Int, {}, {}, false, false, l}}};
            }
            u.tipos.push_back(std::move(t));
        } else if (chave == "operation") {
            // operation Name: p1 kind[, flags]; ... | none -> Result [element NAME]
            Operacao op;
            op.local = l;
            // The first colon and the first arrow divide the line, and the colon must come before
            // the arrow. Between them stand the parameters, or the word "none".
            const auto doisPontos = resto.find(':');
            const auto seta = resto.find("->");
            if (doisPontos == std::string::npos || seta == std::string::npos || seta < doisPontos)
                falha(l, "esperava 'operation Nome: parâmetros -> resultado'");
            op.nome = apara(resto.substr(0, doisPontos));
            if (!ehNome(op.nome)) falha(l, "nome de operação inválido: " + op.nome);
            const std::string params = apara(resto.substr(doisPontos + 1, seta - doisPontos - 1));
            if (params != "none")
                for (const std::string& p : divide(params, ';')) {
                    Declarado d = leDeclarado(p, l, "parâmetro");
                    Parametro par;
                    par.nome = d.nome;
                    par.ref = d.ref;
                    for (const std::string& f : d.marcas) {
                        if (f == "may be nil") par.podeSerNulo = true;
                        else if (f == "in and out") par.direcao = Parametro::Direcao::EntraSai;
                        else if (f == "out") par.direcao = Parametro::Direcao::Sai;
                        else if (f == "(message-stream namespace)" || f == "unqualified") {
                            // the type's own namespace; unqualified parameters are the service's
                        } else falha(l, "marca desconhecida no parâmetro " + par.nome + ": " + f);
                    }
                    for (const Parametro& outro : op.parametros)
                        if (outro.nome == par.nome) falha(l, "parâmetro repetido: " + par.nome);
                    op.parametros.push_back(std::move(par));
                }
            std::vector<std::string> rw = palavras(resto.substr(seta + 2));
            if (rw.size() == 1 && rw[0] == "none") {
                op.temResultado = false;
            } else {
                op.resultado = leRef(rw, l);
                if (rw.size() == 2 && rw[0] == "element") op.elementoResultado = rw[1];
                else if (!rw.empty()) falha(l, "esperava 'element NOME' depois do resultado");
            }
            // The registry finds operations by name and stops at the first match, so a second one
            // of the same name could not be reached through it.
            for (const Operacao& outra : u.operacoes)
                if (outra.nome == op.nome) falha(l, "operação repetida: " + op.nome);
            u.operacoes.push_back(std::move(op));
        } else {
            falha(l, "declaração desconhecida: " + chave);
        }
    }
    // Tested at the end of the file, so the service line may follow its operations.
    if (!u.operacoes.empty() && !u.servico) falha({u.arquivo, n}, "operações sem serviço");
}

// ---- Resolution ----------------------------------------------------------------------------

void visiveis(const Unidade& u, std::vector<const Unidade*>& out) {
    // Collects imports of imports as well. The test for units already listed keeps one reached by
    // two paths from appearing twice. The unit itself is not added; callers that want it put it
    // first in the list.
    for (const Unidade* i : u.importadas) {
        if (std::find(out.begin(), out.end(), i) != out.end()) continue;
        out.push_back(i);
        visiveis(*i, out);
    }
}

// The unit's own types take precedence: imports are consulted only when it has no match. Two
// matches are an error, not a choice, so a name found in two namespaces has to be written with
// one. Lists made by the list rule are left out, since they cannot be named in a line.
const Tipo* procura(const Unidade& u, const Ref& r) {
    auto candidatos = [&r](const Unidade& x) {
        std::vector<const Tipo*> c;
        for (const auto& t : x.tipos)
            if (!t->implicita && t->nome == r.nome && (r.ns.empty() || t->ns == r.ns)) c.push_back(t.get());
        return c;
    };
    std::vector<const Tipo*> c = candidatos(u);
    if (c.empty()) {
        std::vector<const Unidade*> outras;
        visiveis(u, outras);
        for (const Unidade* o : outras)
            for (const Tipo* t : candidatos(*o))
                if (std::find(c.begin(), c.end(), t) == c.end()) c.push_back(t);
    }
    if (c.empty()) falha(r.local, "tipo não declarado: " + r.nome + (r.ns.empty() ? "" : " (" + r.ns + ")"));
    if (c.size() > 1) {
        std::string onde;
        for (const Tipo* t : c) onde += " " + t->ns;
        falha(r.local, "nome ambíguo: " + r.nome + " está em" + onde + "; diga o namespace");
    }
    return c.front();
}

// Shared by the units of the run, so that one list type is made per namespace and name. The
// pointers are not owners; the type belongs to the unit that first needed it.
std::map<std::pair<std::string, std::string>, Tipo*> listas;  // (ns, name)

// These words go both into the generated descriptors and into the names of lists of simple values:
// a list of int is called "ArrayOfint".
std::string xsd(Simples s) {
    switch (s) {
    case Simples::String: return "string";
    case Simples::Int: return "int";
    case Simples::Long: return "long";
    case Simples::Short: return "short";
    case Simples::Double: return "double";
    case Simples::Boolean: return "boolean";
    case Simples::UnsignedByte: return "unsignedByte";
    case Simples::Decimal: return "decimal";
    case Simples::DateTime: return "dateTime";
    case Simples::Any: return "anyType";
    case Simples::Bytes: return "base64Binary";
    case Simples::Nenhum: break;
    }
    return {};
}

// The simple kind a reference stands for: its own, or that of the named simple type.
Simples simplesEfetivo(const Ref& r) {
    // Needs a resolved reference when a name is involved. Records, enumerations and declared lists
    // give Nenhum.
    if (r.simples != Simples::Nenhum) return r.simples;
    if (r.tipo && r.tipo->papel == Tipo::Papel::Simples) return r.tipo->simples;
    return Simples::Nenhum;
}

void resolve(Unidade& u, Ref& r) {
    // Simple words need no lookup and keep a null tipo; for a name, procura either returns a type
    // or ends the run.
    if (r.simples == Simples::Nenhum) r.tipo = procura(u, r);
    if (r.tipo && r.tipo->papel == Tipo::Papel::Lista) {
        // A list type named by its own line.
        if (r.lista) falha(r.local, "uma lista de listas não é declarada");
        // From here on a list declared by name looks the same as one written "list of X", so the
        // writing code has a single case to handle.
        r.listaTipo = r.tipo;
        r.lista = true;
        r.tipo = nullptr;
        return;
    }
    if (!r.lista) return;
    // The list rule: ArrayOf and the item's XML name, in the item's namespace (the
    // serialization-arrays one for simple values), items named by the item's XML name.
    std::string ns, nomeItem;
    if (r.tipo && r.tipo->papel != Tipo::Papel::Simples) {
        ns = r.tipo->ns;
        nomeItem = r.tipo->nome;
    } else {
        // The namespace for lists of simple values is taken from this unit first and then from its
        // imports in order; the first one that declares it wins. A named simple type counts by its
        // underlying kind.
        std::vector<const Unidade*> todas{&u};
        visiveis(u, todas);
        for (const Unidade* x : todas)
            if (!x->arrays.empty()) {
                ns = x->arrays;
                break;
            }
        if (ns.empty()) falha(r.local, "uma lista de valores simples precisa de 'arrays' declarado");
        nomeItem = xsd(simplesEfetivo(r));
    }
    const std::string nome = "ArrayOf" + nomeItem;
    // A reference into the map: a new key starts with a null pointer, and the assignment below
    // records the list for later references with the same namespace and name.
    Tipo*& lista = listas[{ns, nome}];
    if (!lista) {
        auto t = std::make_unique<Tipo>();
        t->papel = Tipo::Papel::Lista;
        t->nome = nome;
        t->ns = ns;
        // The item keeps the type already found, so it is not resolved again. Its list mark is
        // cleared, because otherwise the item would itself be taken for a list.
        t->item = r;
        t->item.lista = false;
        t->nomeItem = nomeItem;
        t->local = r.local;
        t->unidade = &u;
        t->implicita = true;
        lista = t.get();
        u.tipos.push_back(std::move(t));
    }
    r.listaTipo = lista;
}

// Turns the separate files into one linked model, in steps that build on each other: imports
// become pointers, types get their owner and are checked for duplicates, units are ordered, and
// then the references are followed. Searching imports before the pointers exist would find
// nothing.
void resolveTudo() {
    std::map<std::string, Unidade*> porNome;
    for (auto& u : unidades) porNome[u->nome] = u.get();
    for (auto& u : unidades)
        for (const std::string& i : u->importacoes) {
            if (!porNome.count(i)) falha({u->arquivo, 1}, "unidade importada não encontrada: " + i);
            u->importadas.push_back(porNome[i]);
        }
    std::set<std::pair<std::string, std::string>> chaves;
    for (auto& u : unidades)
        for (auto& t : u->tipos) {
            t->unidade = u.get();
            if (!namespaces.count(t->ns)) falha(t->local, "namespace não declarado: " + t->ns);
            // Uniqueness holds across the files of the run, not just within one: the same
            // namespace and name would produce the same C++ class twice.
            if (!chaves.insert({t->ns, t->nome}).second) falha(t->local, "tipo repetido: " + t->nome + " (" + t->ns + ")");
        }
    // Imported units first, so that a list type belongs to the first unit that needs it.
    std::vector<Unidade*> ordem;
    std::vector<Unidade*> caminho;  // the imports being followed: a unit met again is a cycle
    std::function<void(Unidade*)> visita = [&](Unidade* u) {
        if (std::find(ordem.begin(), ordem.end(), u) != ordem.end()) return;
        // The unit is still on the path that led here, so the imports form a circle. The test
        // against ordem comes first, which lets a unit be imported by several others without being
        // mistaken for one.
        if (std::find(caminho.begin(), caminho.end(), u) != caminho.end())
            falha({u->arquivo, 1}, "importação circular de " + u->nome);
        caminho.push_back(u);
        for (Unidade* i : u->importadas) visita(i);
        caminho.pop_back();
        ordem.push_back(u);
    };
    for (auto& u : unidades) visita(u.get());
    for (Unidade* u : ordem) {
        const Servico* s = u->servico.get();
        // A file without a service follows the document style: its members are optional unless
        // marked.
        const bool opcionais = s ? s->membrosOpcionais : true;
        if (s && !namespaces.count(s->ns)) falha(s->local, "namespace não declarado: " + s->ns);
        // The count is fixed before the loop because resolve may append list types to the same
        // vector. Those arrive with their items resolved and need no pass of their own; indexing
        // also stays valid when the vector grows.
        const std::size_t declarados = u->tipos.size();
        for (std::size_t i = 0; i < declarados; ++i) {
            Tipo& t = *u->tipos[i];
            t.obrigatorios = !opcionais;
            if (t.papel == Tipo::Papel::Lista && !t.implicita) {
                resolve(*u, t.item);
                if (t.item.lista) falha(t.local, "uma lista de listas não é declarada");
                // The default item name is the type's own name, or the XML Schema word for simple
                // items: items of type long are named "long".
                if (t.nomeItem.empty())
                    t.nomeItem = t.item.tipo && t.item.tipo->papel != Tipo::Papel::Simples ? t.item.tipo->nome
                                                                                            : xsd(simplesEfetivo(t.item));
            }
            for (Membro& m : t.membros) {
                if (m.ref.pagina) {
                    // "page of X": the page envelope whose items are X.
                    Ref alvo = m.ref;
                    // The lookup is for X itself, so both marks are dropped from a copy of the
                    // reference. Looking X up also stops the run when it is not declared.
                    alvo.pagina = false;
                    alvo.lista = false;
                    if (alvo.simples == Simples::Nenhum) alvo.tipo = procura(*u, alvo);
                    std::vector<const Unidade*> todas{u};
                    visiveis(*u, todas);
                    const Tipo* achado = nullptr;
                    for (const Unidade* x : todas)
                        for (const auto& e : x->tipos)
                            if (e->papel == Tipo::Papel::Envelope && e->membros.size() == 2 && e->membros[0].nome == "Itens" &&
                                e->membros[0].ref.simples == alvo.simples && e->membros[0].ref.nome == alvo.nome &&
                                (e->membros[0].ref.ns == alvo.ns || alvo.ns.empty() || e->membros[0].ref.ns.empty())) {
                                if (achado && achado != e.get()) falha(m.ref.local, "página ambígua de " + alvo.nome);
                                achado = e.get();
                            }
                    if (!achado) falha(m.ref.local, "não há página declarada de " + (alvo.nome.empty() ? xsd(alvo.simples) : alvo.nome));
                    // The reference is replaced by a plain one to the page envelope, so the
                    // writing code meets an ordinary record member.
                    m.ref = Ref{};
                    m.ref.tipo = achado;
                    m.ref.local = alvo.local;
                    continue;
                }
                resolve(*u, m.ref);
                // Checked after the resolution, since a member may also be a list through the name
                // of a declared list type.
                if (m.ilimitado && !m.ref.lista) falha(m.ref.local, "só uma lista é unbounded: " + m.nome);
                // The mark is refused before the flag is set for the whole record, or the check
                // could not tell a written mark from the implied one.
                if (t.obrigatorios && m.obrigatorio) falha(m.ref.local, "os membros deste serviço já são todos obrigatórios");
                if (t.obrigatorios) m.obrigatorio = true;
            }
        }
        for (Operacao& op : u->operacoes) {
            for (Parametro& p : op.parametros) resolve(*u, p.ref);
            if (op.temResultado) resolve(*u, op.resultado);
            if (op.elementoResultado.empty() && s && !s->sufixoResultado.empty()) op.elementoResultado = op.nome + s->sufixoResultado;
        }
    }
}

// ---- C++ names -------------------------------------------------------------------------------

bool reservado(const std::string& s) {
    // Names that cannot stand as identifiers in the generated code: language keywords, and words
    // that headers it uses may define as macros.
    static const std::set<std::string> r = {
        "alignas", "alignof", "and", "and_eq", "asm", "auto", "bitand", "bitor", "bool", "break", "case", "catch", "char",
        "class", "compl", "concept", "const", "consteval", "constexpr", "constinit", "const_cast", "continue", "co_await",
        "co_return", "co_yield", "decltype", "default", "delete", "do", "double", "dynamic_cast", "else", "enum",
        "explicit", "export", "extern", "false", "float", "for", "friend", "goto", "if", "inline", "int", "long",
        "mutable", "namespace", "new", "noexcept", "not", "not_eq", "nullptr", "operator", "or", "or_eq", "private",
        "protected", "public", "register", "reinterpret_cast", "requires", "return", "short", "signed", "sizeof",
        "static", "static_assert", "static_cast", "struct", "switch", "template", "this", "thread_local", "throw",
        "true", "try", "typedef", "typeid", "typename", "union", "unsigned", "using", "virtual", "void", "volatile",
        "wchar_t", "while", "xor", "xor_eq",
        // macros of Qt and the C library
        "signals", "slots", "emit", "foreach", "forever", "NULL", "EOF", "TRUE", "FALSE", "errno", "assert", "stdin",
        "stdout", "stderr", "unix", "linux", "major", "minor"};
    return r.count(s) > 0;
}

// An ASCII identifier for a name of the lines: the accented Latin letters of UTF-8 lose
// their accents; a reserved word takes a trailing underscore.
std::string identificador(const std::string& nome, const Local& l) {
    static const std::map<std::string, std::string> acentos = {
        {"á", "a"}, {"à", "a"}, {"â", "a"}, {"ã", "a"}, {"é", "e"}, {"ê", "e"}, {"í", "i"}, {"ó", "o"}, {"ô", "o"},
        {"õ", "o"}, {"ú", "u"}, {"ü", "u"}, {"ç", "c"}, {"Á", "A"}, {"À", "A"}, {"Â", "A"}, {"Ã", "A"}, {"É", "E"},
        {"Ê", "E"}, {"Í", "I"}, {"Ó", "O"}, {"Ô", "O"}, {"Õ", "O"}, {"Ú", "U"}, {"Ç", "C"}};
    std::string out;
    for (std::size_t i = 0; i < nome.size();) {
        const unsigned char c = static_cast<unsigned char>(nome[i]);
        if (c < 0x80) {
            out += nome[i++];
            continue;
        }
        bool achou = false;
        // Compares byte sequences at the current position, since an accented letter takes two
        // bytes in UTF-8. "Situação" becomes "Situacao"; the wire name is written separately and
        // keeps its accents.
        for (const auto& [de, para] : acentos)
            if (nome.compare(i, de.size(), de) == 0) {
                out += para;
                i += de.size();
                achou = true;
                break;
            }
        if (!achou) falha(l, "letra sem forma ASCII em " + nome);
    }
    if (reservado(out)) out += '_';
    return out;
}

// A dotted namespace becomes one C++ namespace, not nested ones: "A.B" gives "A_B".
std::string cxxNs(const std::string& curto) {
    std::string s = curto;
    std::replace(s.begin(), s.end(), '.', '_');
    return s;
}

// The leading "::" makes the name independent of the namespace in which it is written, where a
// shorter name might find something else first.
std::string cxxTipo(const Tipo& t) { return "::ws::" + cxxNs(t.ns) + "::" + t.nome; }

std::string cxxSimples(Simples s) {
    switch (s) {
    case Simples::String: return "QString";
    case Simples::Int: return "qint32";
    case Simples::Long: return "qint64";
    case Simples::Short: return "qint16";
    case Simples::Double: return "double";
    case Simples::Boolean: return "bool";
    case Simples::UnsignedByte: return "quint8";
    // Both keep their lexical text instead of being converted, so no digit or time zone is lost,
    // and the optional holds nil.
    case Simples::Decimal:
    case Simples::DateTime: return "std::optional<QString>";
    case Simples::Any: return "std::optional<::ws::Any>";
    case Simples::Bytes: return "QByteArray";
    case Simples::Nenhum: break;
    }
    return {};
}

// Accepts null, which is what simple and list references hold, so callers need no check of their
// own.
bool ehRegistro(const Tipo* t) { return t && (t->papel == Tipo::Papel::Contrato || t->papel == Tipo::Papel::Envelope); }

// Records are held through a pointer. It can express nil, and a forward declaration is enough for
// it, so classes may refer to each other or to themselves.
std::string cxxItem(const Ref& r) {
    if (ehRegistro(r.tipo)) return "std::unique_ptr<" + cxxTipo(*r.tipo) + ">";
    if (r.tipo && r.tipo->papel == Tipo::Papel::Enumeracao) return cxxTipo(*r.tipo);
    return cxxSimples(simplesEfetivo(r));
}

// The list type must have been resolved, since the item comes from it. A list of int gives
// "std::vector<qint32>"; a list of records gives a vector of std::unique_ptr.
std::string cxxDe(const Ref& r) {
    if (r.lista) return "std::vector<" + cxxItem(r.listaTipo->item) + ">";
    return cxxItem(r);
}

// Whether a value of the reference owns objects (and so has no copy).
bool possui(const Ref& r) {
    if (r.lista) return ehRegistro(r.listaTipo->item.tipo);
    return ehRegistro(r.tipo);
}

// True for enumerations, numbers, booleans, decimals and dates. Texts, bytes, "any", records and
// lists are the other group, with different rules for nil and for how a parameter is passed.
bool ehValor(const Ref& r) {
    if (r.lista || ehRegistro(r.tipo)) return false;
    if (r.tipo && r.tipo->papel == Tipo::Papel::Enumeracao) return true;
    const Simples s = simplesEfetivo(r);
    return s != Simples::String && s != Simples::Any && s != Simples::Bytes;
}

std::string cxxString(const std::string& s) {
    std::string out = "QStringLiteral(\"";
    for (unsigned char c : s) {
        if (c == '"' || c == '\\') out += '\\';
        if (c >= 0x80) {
            char buf[8];
            std::snprintf(buf, sizeof buf, "\\x%02x", c);
            out += buf;
            continue;
        }
        out += static_cast<char>(c);
    }
    return out + "\")";
}

// A UTF-8 text as a QString (QString::fromUtf8 of an escaped literal, since the
// identifiers of enumeration values may hold accented letters).
std::string cxxUtf8(const std::string& s) {
    bool ascii = std::all_of(s.begin(), s.end(), [](unsigned char c) { return c < 0x80; });
    if (ascii) return cxxString(s);
    std::string out = "QString::fromUtf8(\"";
    for (unsigned char c : s) {
        char buf[8];
        if (c >= 0x80) {
            std::snprintf(buf, sizeof buf, "\\x%02x", c);
            out += buf;
            // Closes and reopens the literal after the escape. A hexadecimal escape has no fixed
            // length, so "\xa9" followed directly by the letter "a" would be read as one longer
            // number.
            out += "\"\"";
        } else {
            out += static_cast<char>(c);
        }
    }
    return out + "\")";
}

// ---- Output ----------------------------------------------------------------------------------

struct Saida {
    std::ostringstream h, c;
};

// The index of each type of a unit in its table.
std::map<const Tipo*, std::size_t> indice;

// Types of the unit being written are addressed in the table under construction. Going through the
// unit's own accessor there would enter the initialisation of its static table a second time,
// which the language leaves undefined.
std::string refDescritor(const Tipo* t, const Unidade& u) {
    if (t->unidade == &u) return "&t->tipos[" + std::to_string(indice[t]) + "]";
    return "&::ws::" + t->unidade->nome + "_tabelas::tipo(" + std::to_string(indice[t]) + ")";
}

std::string papelDe(const Tipo& t) {
    switch (t.papel) {
    case Tipo::Papel::Contrato: return "::ws::Registro::Papel::Contrato";
    case Tipo::Papel::Envelope: return "::ws::Registro::Papel::Envelope";
    case Tipo::Papel::Enumeracao: return "::ws::Registro::Papel::Enumeracao";
    case Tipo::Papel::Lista: return "::ws::Registro::Papel::Lista";
    case Tipo::Papel::Simples: return "::ws::Registro::Papel::Simples";
    }
    return {};
}

// The text is an expression for the generated code, valid where "t" points to the tables. The cfg_
// fields it names are assigned there before the functions that fill the types run.
std::string uriDe(const std::string& curto) {
    const Namespace& ns = namespaces.at(curto);
    if (ns.configuracao.empty()) return cxxString(ns.sufixo);
    return "t->cfg_" + ns.configuracao + (ns.sufixo.empty() ? "" : " + " + cxxString(ns.sufixo));
}

// The xsdType and descriptor of a reference, as MemberDescriptor and ParameterDescriptor
// take them.
void descritorDe(const Ref& r, const Unidade& u, std::string& xsdType, std::string& tipo) {
    // A pair for the generated descriptor: for lists, records and enumerations the table entry
    // counts and the type word is just "string"; simple values, named ones included, carry their
    // word and a null descriptor.
    if (r.lista) {
        xsdType = cxxString("string");
        tipo = refDescritor(r.listaTipo, u);
    } else if (r.tipo && r.tipo->papel != Tipo::Papel::Simples) {
        xsdType = cxxString("string");
        tipo = refDescritor(r.tipo, u);
    } else {
        xsdType = cxxString(xsd(simplesEfetivo(r)));
        tipo = "nullptr";
    }
}

// A member may not have its class's name, which C++ reserves for the constructor, nor that of a
// generated method. A class Cidade with a member Cidade gets "Cidade_". Declarations and
// definitions both take their names from here, so they agree.
std::string nomeMetodo(const std::string& nome, const Tipo& t, const Local& l) {
    std::string id = identificador(nome, l);
    if (id == t.nome || id == "paraValor" || id == "lerValor" || id == "descritor") id += '_';
    return id;
}

// Composes a unit's header, internal header, main source and part files in memory and writes them
// at the end. Text goes to several streams at once, so a change to a declaration in the header
// usually needs its counterpart in the source or the parts.
void escreveUnidade(const Unidade& u, const std::filesystem::path& dir) {
    Saida s;
    const std::string guarda = u.nome;
    auto& h = s.h;
    auto& c = s.c;
    h << "// Generated from " << std::filesystem::path(u.arquivo).filename().string()
      << " by gerador_ws; edit the description file, not this one.\n#pragma once\n\n"
      << "#include \"src/integration/ws/Suporte.h\"\n";
    for (const Unidade* i : u.importadas) h << "#include \"ws/" << i->nome << ".h\"\n";
    h << "\n";

    // The positions come before the rest because the generated code names types by their index in
    // the table.
    for (std::size_t i = 0; i < u.tipos.size(); ++i) indice[u.tipos[i].get()] = i;

    // Forward declarations and enumerations.
    std::map<std::string, std::vector<const Tipo*>> porNs;
    for (const auto& t : u.tipos) porNs[t->ns].push_back(t.get());
    // Classes are announced before one is defined, so that members can point to classes further
    // down or in another namespace block. Enumerations are complete at this point, since members
    // hold them by value.
    for (const auto& [ns, tipos] : porNs) {
        h << "namespace ws::" << cxxNs(ns) << " {\n";
        for (const Tipo* t : tipos) {
            if (ehRegistro(t)) h << "class " << t->nome << ";\n";
            if (t->papel == Tipo::Papel::Enumeracao) {
                h << "enum class " << t->nome << " : std::uint8_t {";
                for (std::size_t i = 0; i < t->valores.size(); ++i)
                    h << (i ? ", " : " ") << identificador(t->valores[i], t->local);
                h << " };\n";
                h << "// The value's wire text; false from deTextoWire for a text that is no value.\n"
                  << "const QString& textoWire(" << t->nome << " valor);\n"
                  << "bool deTextoWire(const QString& texto, " << t->nome << "& valor);\n";
            }
        }
        h << "}  // namespace ws::" << cxxNs(ns) << "\n\n";
    }
    // The aliases come after the forward declarations their items need. Lists made by the list
    // rule get none; the code spells out the vector for them. Namespaces without a declared list
    // are passed over, so no empty block is written.
    for (const auto& [ns, tipos] : porNs) {
        bool algum = false;
        for (const Tipo* t : tipos)
            if (t->papel == Tipo::Papel::Lista && !t->implicita) algum = true;
        if (!algum) continue;
        h << "namespace ws::" << cxxNs(ns) << " {\n";
        for (const Tipo* t : tipos)
            if (t->papel == Tipo::Papel::Lista && !t->implicita) h << "using " << t->nome << " = " << "std::vector<" << cxxItem(t->item) << ">;\n";
        h << "}  // namespace ws::" << cxxNs(ns) << "\n\n";
    }

    // The tables' accessors.
    h << "namespace ws::" << u.nome << "_tabelas {\n"
      << "// The unit's types in declaration order (list types made by the list rule after them).\n"
      << "const net::soap::TypeDescriptor& tipo(std::size_t indice);\n"
      << "const ::ws::Registro& registro();\n"
      << "// The service's operations in declaration order.\n"
      << "const std::vector<net::soap::OperationDescriptor>& operacoes();\n"
      << "}  // namespace ws::" << u.nome << "_tabelas\n\n";

    // Classes.
    for (const auto& [ns, tipos] : porNs) {
        h << "namespace ws::" << cxxNs(ns) << " {\n\n";
        for (const Tipo* t : tipos) {
            if (!ehRegistro(t)) continue;
            // Such a class has its constructor, destructor and move operations declared here and
            // defined in a part file. A std::unique_ptr to a class that is merely announced cannot
            // be destroyed, and the definitions stand where the unit's classes are complete.
            const bool dono = std::any_of(t->membros.begin(), t->membros.end(), [](const Membro& m) { return possui(m.ref); });
            h << "class " << t->nome << " {\npublic:\n";
            if (dono) {
                h << "    " << t->nome << "();\n    ~" << t->nome << "();\n    " << t->nome << "(" << t->nome << "&&) noexcept;\n    "
                  << t->nome << "& operator=(" << t->nome << "&&) noexcept;\n";
            }
            h << "    static const net::soap::TypeDescriptor& descritor();\n"
              << "    net::soap::Value paraValor() const;\n"
              << "    // Sets each member the value carries (an optional one through its setter).\n"
              << "    void lerValor(const net::soap::Value& valor);\n\n";
            for (const Membro& m : t->membros) {
                const std::string id = nomeMetodo(m.nome, *t, m.ref.local);
                const std::string tipo = cxxDe(m.ref);
                // A required member: a plain value, no flag and no setter.
                if (m.obrigatorio) h << "    " << tipo << " " << id << "{};\n";
            }
            h << "\n";
            for (const Membro& m : t->membros) {
                if (m.obrigatorio) continue;
                const std::string id = nomeMetodo(m.nome, *t, m.ref.local);
                const std::string tipo = cxxDe(m.ref);
                h << "    const " << tipo << "& " << id << "() const { return m_" << id << "; }\n";
                // This setter destroys the object held before, which needs the complete class, so
                // its body goes to a part file. The others are short enough to stand in the
                // header.
                if (possui(m.ref))
                    h << "    void set" << id << "(" << tipo << " valor);\n";
                else
                    h << "    void set" << id << "(" << tipo << " valor) { m_" << id << " = std::move(valor); m_" << id
                      << "_Specified = true; }\n";
                h << "    bool " << id << "_Specified() const { return m_" << id << "_Specified; }\n";
            }
            h << "\nprivate:\n";
            for (const Membro& m : t->membros) {
                if (m.obrigatorio) continue;
                const std::string id = nomeMetodo(m.nome, *t, m.ref.local);
                h << "    " << cxxDe(m.ref) << " m_" << id << "{};\n    bool m_" << id << "_Specified = false;\n";
            }
            h << "};\n\n";
        }
        h << "}  // namespace ws::" << cxxNs(ns) << "\n\n";
    }

    // ---- Source ----
    c << "// Generated from " << std::filesystem::path(u.arquivo).filename().string()
      << " by gerador_ws; edit the description file, not this one.\n"
      << "#include \"ws/" << u.nome << ".h\"\n\n#include <array>\n#include <stdexcept>\n\n";

    // Settings read by the tables.
    std::set<std::string> cfgUsadas;
    for (const auto& t : u.tipos) {
        const Namespace& ns = namespaces.at(t->ns);
        if (!ns.configuracao.empty()) cfgUsadas.insert(ns.configuracao);
    }
    if (u.servico) {
        const Namespace& ns = namespaces.at(u.servico->ns);
        if (!ns.configuracao.empty()) cfgUsadas.insert(ns.configuracao);
    }

    // Enumerations' wire texts.
    for (const auto& t : u.tipos) {
        if (t->papel != Tipo::Papel::Enumeracao) continue;
        const std::string q = "::ws::" + cxxNs(t->ns) + "::";
        // Enumerators are numbered in the order of the descriptor's values, so the number is the
        // index of the wire text and the search in deTextoWire can turn an index back into a
        // value. Reordering one without the other would change what is sent.
        c << "const QString& " << q << "textoWire(" << t->nome << " valor) {\n    return "
          << u.nome << "_tabelas::tipo(" << indice[t.get()] << ").values.at(static_cast<std::size_t>(valor));\n}\n"
          << "bool " << q << "deTextoWire(const QString& texto, " << t->nome << "& valor) {\n"
          << "    const auto& v = " << u.nome << "_tabelas::tipo(" << indice[t.get()] << ").values;\n"
          << "    for (std::size_t i = 0; i < v.size(); ++i)\n"
          << "        if (v[i] == texto) { valor = static_cast<" << t->nome << ">(i); return true; }\n"
          << "    return false;\n}\n";
    }

    // Tables: the struct in the unit's internal header, each type filled by a function of
    // its own (in the part files), so that no function grows with the unit.
    // Eight part files always (the build lists them); a small unit fills only as many as
    // it has 40 types for, the others stay empty and cost nothing to compile.
    constexpr int kPartes = 8;
    // Rounds up and limits the result to 1 through 8: no types give 1, 40 give 1, 41 give 2, and
    // 400 would give 10 but stay at 8.
    const std::size_t usadas = std::clamp<std::size_t>((u.tipos.size() + 39) / 40, 1, kPartes);
    std::ostringstream interno;
    interno << "// Generated by gerador_ws: the tables of " << u.nome << " as the unit's sources share them.\n#pragma once\n\n"
            << "#include \"ws/" << u.nome << ".h\"\n\n#include <array>\n\n"
            << "namespace ws::" << u.nome << "_tabelas::interno {\n\n"
            << "struct Tabelas {\n    std::array<net::soap::TypeDescriptor, " << u.tipos.size() << "> tipos;\n"
            << "    net::soap::ServiceDescriptor servico;\n    std::vector<net::soap::OperationDescriptor> operacoes;\n"
            << "    ::ws::Registro registro;\n";
    for (const std::string& id : cfgUsadas) interno << "    QString cfg_" << id << ";\n";
    interno << "};\n\n";
    // Declared in the shared header because the main source calls these functions while their
    // bodies are spread over the part files.
    for (std::size_t i = 0; i < u.tipos.size(); ++i) interno << "void preenche" << i << "(Tabelas* t);\n";
    interno << "\n}  // namespace ws::" << u.nome << "_tabelas::interno\n";
    std::ostringstream partes[kPartes];
    for (int k = 0; k < kPartes; ++k) {
        partes[k] << "// Generated from " << std::filesystem::path(u.arquivo).filename().string()
                  << " by gerador_ws; edit the description file, not this one.\n";
        if (static_cast<std::size_t>(k) < usadas) partes[k] << "#include \"ws/" << u.nome << "_interno.h\"\n\n";
    }
    c << "#include \"ws/" << u.nome << "_interno.h\"\n\n";
    c << "\nnamespace ws::" << u.nome << "_tabelas {\nnamespace {\n\nusing interno::Tabelas;\n\n";
    // The operations, a function each.
    for (const Operacao& op : u.operacoes) {
        // The function's number is the operation's position in the vector. The proxy's methods use
        // the same number to find their descriptor, so both must follow the order of the lines.
        c << "void operacao" << (&op - u.operacoes.data()) << "(Tabelas* t) {\n";
        c << "    net::soap::OperationDescriptor op;\n    op.name = " << cxxString(op.nome) << ";\n";
        for (const Parametro& p : op.parametros) {
            // With nil=marked only the mark "may be nil" counts. Otherwise texts, records and
            // "any" may be nil without it, while bytes may not, and value types follow their mark.
            std::string x, tipo;
            descritorDe(p.ref, u, x, tipo);
            // String, contract and list parameters may be nil; a value one where the
            // line says so.
            const bool nillable = u.servico->nilMarcado ? p.podeSerNulo
                                  : !ehValor(p.ref)     ? simplesEfetivo(p.ref) != Simples::Bytes
                                                        : p.podeSerNulo;
            const char* direcao = p.direcao == Parametro::Direcao::Entra ? "In" : p.direcao == Parametro::Direcao::Sai ? "Out" : "InOut";
            // A list also passes the namespace of its list type, read from the table entry. That
            // entry must be filled by then, which is why the generated code calls these functions
            // after those of the types.
            c << "    op.parameters.push_back({" << cxxString(p.nome) << ", " << x << ", " << tipo
              << ", net::soap::ParameterDescriptor::Direction::" << direcao << ", " << (nillable ? "true" : "false") << ", "
              << (p.ref.lista ? "(" + refDescritor(p.ref.listaTipo, u) + ")->namespaceUri" : std::string("QString()")) << "});\n";
        }
        c << "    op.resultName = " << cxxString(op.elementoResultado) << ";\n";
        if (op.temResultado) {
            std::string x, tipo;
            descritorDe(op.resultado, u, x, tipo);
            c << "    op.resultXsdType = " << x << ";\n    op.resultType = " << tipo << ";\n";
        } else {
            c << "    op.hasResult = false;\n";
        }
        c << "    t->operacoes.push_back(std::move(op));\n}\n\n";
    }
    // The generated function fills the tables in a fixed order: settings, imported units, types,
    // registry, service, operations. Later steps read what earlier ones stored.
    c << "std::unique_ptr<Tabelas> constroi() {\n    auto t = std::make_unique<Tabelas>();\n";
    for (const std::string& id : cfgUsadas) {
        const Configuracao& cfg = configuracoes.at(id);
        c << "    t->cfg_" << id << " = ::ws::configurado(\"" << cfg.var << "\", " << cxxString(cfg.chave) << ", "
          << cxxString(cfg.padrao) << ");\n";
    }
    // Imported units' tables first.
    for (const Unidade* i : u.importadas) c << "    (void)::ws::" << i->nome << "_tabelas::registro();\n";
    for (std::size_t i = 0; i < u.tipos.size(); ++i) c << "    interno::preenche" << i << "(t.get());\n";
    for (const auto& tp : u.tipos) {
        const Tipo& t = *tp;
        // Types are dealt out in turn: with two parts in use, types 0, 2 and 4 go to the first and
        // 1, 3 and 5 to the second. The class conversions below use the same formula, so a type's
        // code stays together.
        std::ostringstream& cp = partes[indice[&t] % usadas];
        const std::string d = "t->tipos[" + std::to_string(indice[&t]) + "]";
        cp << "void ws::" << u.nome << "_tabelas::interno::preenche" << indice[&t] << "(Tabelas* t) {\n    {\n        auto& d = " << d << ";\n        d.namespaceUri = " << uriDe(t.ns) << ";\n        d.name = " << cxxString(t.nome)
          << ";\n";
        switch (t.papel) {
        case Tipo::Papel::Contrato:
        case Tipo::Papel::Envelope:
            cp << "        d.kind = net::soap::TypeDescriptor::Kind::Record;\n        d.members = {\n";
            for (const Membro& m : t.membros) {
                std::string x, tipo;
                descritorDe(m.ref, u, x, tipo);
                const bool nilMarcado = u.servico && u.servico->nilMarcado;
                // Where the service requires its members, none may be nil. Elsewhere the mark
                // "nullable" allows it, and without nil=marked so does being other than a value
                // type; unlike a parameter, an unmarked bytes member may then be nil.
                const bool nillable = !t.obrigatorios && (m.anulavel || (!nilMarcado && !ehValor(m.ref)));
                // The fourth field tells whether the member is optional, hence the inverted flag.
                cp << "            {" << cxxString(m.nome) << ", " << x << ", " << tipo << ", " << (m.obrigatorio ? "false" : "true")
                  << ", " << (nillable ? "true" : "false") << ", " << (m.naoQualificado ? "true" : "false") << ", "
                  << (m.ilimitado ? "true" : "false") << "},\n";
            }
            cp << "        };\n";
            break;
        case Tipo::Papel::Enumeracao:
            cp << "        d.kind = net::soap::TypeDescriptor::Kind::Enumeration;\n        d.values = {";
            // The wire texts keep their accents here, while the enumerators of the header have
            // lost them.
            for (std::size_t i = 0; i < t.valores.size(); ++i) cp << (i ? ", " : "") << cxxUtf8(t.valores[i]);
            cp << "};\n";
            break;
        case Tipo::Papel::Lista: {
            std::string x, tipo;
            descritorDe(t.item, u, x, tipo);
            cp << "        d.kind = net::soap::TypeDescriptor::Kind::Array;\n        d.itemXsdType = " << x << ";\n        d.itemType = " << tipo
              << ";\n        d.itemName = " << cxxString(t.nomeItem) << ";\n";
            break;
        }
        case Tipo::Papel::Simples:
            cp << "        d.kind = net::soap::TypeDescriptor::Kind::Record;  // a named simple type: no members\n        d.itemXsdType = "
              << cxxString(xsd(t.simples)) << ";\n";
            break;
        }
        cp << "    }\n}\n";
    }
    // Registry.
    c << "    t->registro.unidade = " << cxxString(u.nome) << ";\n";
    c << "    t->registro.tipos = {\n";
    for (const auto& tp : u.tipos) {
        const Tipo& t = *tp;
        // Record types get two functions without captures, which convert to the plain function
        // pointers of the registry. Other roles leave them null, so users of the registry must
        // check before calling.
        std::string novo = "nullptr", via = "nullptr";
        if (ehRegistro(&t)) {
            novo = "[] { return " + cxxTipo(t) + "().paraValor(); }";
            via = "[](const net::soap::Value& v) { " + cxxTipo(t) + " o; o.lerValor(v); return o.paraValor(); }";
        }
        c << "        {&t->tipos[" << indice[&t] << "], " << papelDe(t) << ", " << cxxString(t.grupo) << ", " << t.local.linha << ", "
          << (t.implicita ? "true" : "false") << ", " << novo << ", " << via << "},\n";
    }
    c << "    };\n";
    // A unit without a service lists its records too; with one, the elements option or the style's
    // default decides.
    const bool elementos = u.servico ? u.servico->elementos : true;
    if (elementos) {
        c << "    // Each contract's element subtype: the same namespace and XML name, no members of its own.\n";
        for (const auto& tp : u.tipos)
            if (ehRegistro(tp.get())) c << "    t->registro.elementos.push_back(&t->tipos[" << indice[tp.get()] << "]);\n";
    }
    if (u.servico) {
        const Servico& sv = *u.servico;
        c << "    t->servico.targetNamespace = " << uriDe(sv.ns) << ";\n";
        // With a prefix the action starts with a namespace URI that may come from a setting, so it
        // is joined when the tables are built and not fixed as a literal.
        if (!sv.acaoPrefixo.empty())
            c << "    t->servico.actionTemplate = " << uriDe(sv.acaoPrefixo) << " + " << cxxString(sv.acao) << ";\n";
        else
            c << "    t->servico.actionTemplate = " << cxxString(sv.acao) << ";\n";
        c << "    t->servico.charset = net::soap::Charset::" << (sv.charset == "latin1" ? "Latin1" : "Utf8") << ";\n"
          << "    t->servico.qualifiedParameters = " << (sv.parametrosQualificados ? "true" : "false") << ";\n"
          << "    t->servico.binding = net::soap::Binding::" << (sv.documento ? "DocumentLiteral" : "RpcEncoded") << ";\n";
        for (const Operacao& op : u.operacoes) c << "    operacao" << (&op - u.operacoes.data()) << "(t.get());\n";
        // The registry keeps pointers into the vector of operations. They are taken after the last
        // operation has been added, because growth of the vector would leave earlier ones
        // dangling.
        c << "    t->registro.servico = &t->servico;\n"
          << "    for (const auto& op : t->operacoes) t->registro.operacoes.push_back(&op);\n";
    }
    // The tables are built once, at first use, with the thread safety of a local static. They live
    // on the heap and do not move afterwards, which keeps the many pointers between their entries
    // valid.
    c << "    return t;\n}\n\nconst Tabelas& tabelas() {\n    static const std::unique_ptr<Tabelas> t = constroi();\n    return *t;\n}\n\n"
      << "}  // namespace\n\n"
      << "const net::soap::TypeDescriptor& tipo(std::size_t indice) { return tabelas().tipos.at(indice); }\n"
      << "const ::ws::Registro& registro() { return tabelas().registro; }\n"
      << "const std::vector<net::soap::OperationDescriptor>& operacoes() { return tabelas().operacoes; }\n\n"
      << "}  // namespace ws::" << u.nome << "_tabelas\n\n";

    // Classes' conversions, in the part of their type.
    for (const auto& tp : u.tipos) {
        const Tipo& t = *tp;
        if (!ehRegistro(&t)) continue;
        std::ostringstream& cp = partes[indice[&t] % usadas];
        const std::string q = cxxTipo(t).substr(2);  // "ws::...": a definition after a type name
        const bool dono = std::any_of(t.membros.begin(), t.membros.end(), [](const Membro& m) { return possui(m.ref); });
        // Defaulted in the source and not in the header: here the internal header has brought in
        // the full classes that the std::unique_ptr members destroy.
        if (dono) {
            cp << q << "::" << t.nome << "() = default;\n" << q << "::~" << t.nome << "() = default;\n"
              << q << "::" << t.nome << "(" << t.nome << "&&) noexcept = default;\n"
              << q << "& " << q << "::operator=(" << t.nome << "&&) noexcept = default;\n";
        }
        cp << "const net::soap::TypeDescriptor& " << q << "::descritor() { return " << u.nome << "_tabelas::tipo(" << indice[&t]
          << "); }\n";
        for (const Membro& m : t.membros) {
            if (m.obrigatorio || !possui(m.ref)) continue;
            const std::string id = nomeMetodo(m.nome, t, m.ref.local);
            cp << "void " << q << "::set" << id << "(" << cxxDe(m.ref) << " valor) { m_" << id << " = std::move(valor); m_" << id
              << "_Specified = true; }\n";
        }
        // Fields are written in the order of the line's members, which is that of the descriptor.
        // lerValor reads by the same positions, so the three loops have to stay in step.
        cp << "net::soap::Value " << q << "::paraValor() const {\n    net::soap::Value v;\n    v.fields.reserve(" << t.membros.size()
          << ");\n";
        for (const Membro& m : t.membros) {
            const std::string id = nomeMetodo(m.nome, t, m.ref.local);
            if (m.obrigatorio)
                cp << "    v.fields.push_back(::ws::valor(" << id << "));\n";
            else
                cp << "    v.fields.push_back(::ws::especificado(::ws::valor(m_" << id << "), m_" << id << "_Specified));\n";
        }
        cp << "    return v;\n}\n";
        cp << "void " << q << "::lerValor(const net::soap::Value& v) {\n";
        // The size test lets a shorter value through, leaving the remaining members as they were.
        // A required member is read whenever its field exists; an optional one only when it is
        // marked as specified, and through its setter, so that its flag is set too.
        for (std::size_t i = 0; i < t.membros.size(); ++i) {
            const Membro& m = t.membros[i];
            const std::string id = nomeMetodo(m.nome, t, m.ref.local);
            if (m.obrigatorio)
                cp << "    if (v.fields.size() > " << i << ") ::ws::ler(v.fields[" << i << "], " << id << ");\n";
            else
                cp << "    if (v.fields.size() > " << i << " && v.fields[" << i << "].specified) { " << cxxDe(m.ref)
                  << " x{}; ::ws::ler(v.fields[" << i << "], x); set" << id << "(std::move(x)); }\n";
        }
        cp << "}\n";
    }

    // The proxy class.
    if (u.servico) {
        const Servico& sv = *u.servico;
        h << "namespace ws {\n\n// The proxy of the service " << sv.nome << ": one method per operation, each one call.\n"
          << "// Throw net::soap::SoapError (std::invalid_argument for a value its type refuses).\n"
          << "class " << sv.nome << " {\npublic:\n"
          ;
        if (sv.endpointVar != "none")
            h << "    // Bound to the endpoint of the settings (" << sv.endpointVar << ", else " << sv.endpointChave
              << " of the configuration file); std::runtime_error when it is not set.\n"
              << "    " << sv.nome << "();\n";
        h << "    explicit " << sv.nome << "(net::soap::Endpoint endpoint) : endpoint_(std::move(endpoint)) {}\n"
          << "    const net::soap::Endpoint& endpoint() const { return endpoint_; }\n"
          << "    static const ::ws::Registro& registro() { return ::ws::" << u.nome << "_tabelas::registro(); }\n"
          << "    static const net::soap::ServiceDescriptor& servico() { return *registro().servico; }\n"
          << "    // std::out_of_range when the service has no such operation.\n"
          << "    static const net::soap::OperationDescriptor& operacao(const QString& nome) { return registro().operacao(nome); }\n\n";
        for (const Operacao& op : u.operacoes) {
            std::string ret = "void";
            if (op.temResultado) {
                // A record comes back as a pointer and other results as an optional, so an absent
                // result can be told from an empty one in both cases.
                if (ehRegistro(op.resultado.tipo) && !op.resultado.lista) ret = "std::unique_ptr<" + cxxTipo(*op.resultado.tipo) + ">";
                else ret = "std::optional<" + cxxDe(op.resultado) + ">";
            }
            std::ostringstream assinatura;
            bool primeiro = true;
            for (const Parametro& p : op.parametros) {
                assinatura << (primeiro ? "" : ", ");
                primeiro = false;
                const std::string id = identificador(p.nome, op.local);
                const std::string tipo = cxxDe(p.ref);
                // The branches run from the most particular case down. Parameters that are written
                // back become plain references whatever their type, so this test has to precede
                // those for lists, records and texts.
                if (p.direcao != Parametro::Direcao::Entra) {
                    assinatura << tipo << "& " << id;
                } else if (p.ref.lista || ehRegistro(p.ref.tipo)) {
                    // nullptr: a nil element
                    assinatura << "const " << (p.ref.lista ? tipo : cxxTipo(*p.ref.tipo)) << "* " << id;
                } else if (simplesEfetivo(p.ref) == Simples::String) {
                    assinatura << "const std::optional<QString>& " << id;
                } else if (ehValor(p.ref) && p.podeSerNulo && simplesEfetivo(p.ref) != Simples::Decimal &&
                           simplesEfetivo(p.ref) != Simples::DateTime) {
                    // Decimals and dates are kept out of this branch because their C++ type is
                    // already an optional; wrapping it again would give two kinds of absence.
                    assinatura << "std::optional<" << tipo << "> " << id;
                } else if (ehValor(p.ref) && !(simplesEfetivo(p.ref) == Simples::Decimal || simplesEfetivo(p.ref) == Simples::DateTime)) {
                    assinatura << tipo << " " << id;
                } else {
                    assinatura << "const " << tipo << "& " << id;
                }
            }
            h << "    " << ret << " " << identificador(op.nome, op.local) << "(" << assinatura.str() << ") const;\n";
            // The same composed parameter list goes into the header and the source, so declaration
            // and definition cannot drift apart.
            c << ret << " ws::" << sv.nome << "::" << identificador(op.nome, op.local) << "(" << assinatura.str() << ") const {\n"
              << "    std::vector<net::soap::Value> argumentos;\n";
            for (const Parametro& p : op.parametros) {
                // Output parameters are left out of the request. Those that go both ways are sent
                // here and read again from the reply below.
                if (p.direcao == Parametro::Direcao::Sai) continue;
                c << "    argumentos.push_back(::ws::parametro(" << identificador(p.nome, op.local) << "));\n";
            }
            c << "    const net::soap::Reply r = net::soap::call(endpoint_, servico(), *registro().operacoes.at("
              << (&op - u.operacoes.data()) << "), argumentos);\n";
            // Returned parameters are matched by wire name, so their order in the reply does not
            // matter. One that the reply lacks leaves the caller's variable unchanged.
            for (const Parametro& p : op.parametros) {
                if (p.direcao == Parametro::Direcao::Entra) continue;
                c << "    for (const auto& [nome, valor] : r.outParameters)\n        if (nome == " << cxxString(p.nome) << ") ::ws::ler(valor, "
                  << identificador(p.nome, op.local) << ");\n";
            }
            if (op.temResultado) {
                // A reply without a result gives null or std::nullopt instead of an exception.
                if (ehRegistro(op.resultado.tipo) && !op.resultado.lista)
                    c << "    if (!r.result) return nullptr;\n    auto resultado = std::make_unique<" << cxxTipo(*op.resultado.tipo)
                      << ">();\n    resultado->lerValor(*r.result);\n    return resultado;\n";
                else
                    c << "    if (!r.result) return std::nullopt;\n    " << cxxDe(op.resultado) << " resultado{};\n    ::ws::ler(*r.result, resultado);\n"
                      << "    return resultado;\n";
            }
            c << "}\n";
        }
        h << "\nprivate:\n    net::soap::Endpoint endpoint_;\n};\n\n}  // namespace ws\n";
        if (sv.endpointVar != "none")
            c << "ws::" << sv.nome << "::" << sv.nome << "() : endpoint_(::ws::endpointConfigurado(\"" << sv.endpointVar << "\", "
          << cxxString(sv.endpointChave) << ")) {}\n";
    }

    // Compares in binary mode, byte for byte, so line-end translation cannot make equal files look
    // different. A file that does not exist yet goes straight to the writing.
    auto grava = [](const std::filesystem::path& p, const std::string& texto) {
        // Unchanged output keeps its time stamp, so nothing that includes it rebuilds.
        std::ifstream antes(p, std::ios::binary);
        if (antes) {
            std::ostringstream atual;
            atual << antes.rdbuf();
            if (atual.str() == texto) return;
        }
        std::ofstream out(p, std::ios::binary);
        out << texto;
        if (!out) {
            std::cerr << p.string() << ": não foi possível gravar\n";
            std::exit(1);
        }
    };
    grava(dir / (u.nome + ".h"), h.str());
    grava(dir / (u.nome + "_interno.h"), interno.str());
    grava(dir / (u.nome + ".cpp"), c.str());
    // The numbering starts at 1: a unit Nome gives Nome_1.cpp to Nome_8.cpp, beside Nome.cpp,
    // Nome.h and Nome_interno.h.
    for (int k = 0; k < kPartes; ++k) grava(dir / (u.nome + "_" + std::to_string(k + 1) + ".cpp"), partes[k].str());
    (void)guarda;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 3) {
        // A wrong command line returns 2, which sets it apart from the status 1 of an error in the
        // files.
        std::cerr << "uso: gerador_ws PASTA_DE_SAIDA ARQUIVO.ws...\n";
        return 2;
    }
    const std::filesystem::path dir = argv[1];
    for (int i = 2; i < argc; ++i) {
        auto u = std::make_unique<Unidade>();
        u->arquivo = argv[i];
        // The file's name without its extension is the unit's name: import lines refer to it, and
        // it names the generated files and the namespace of their tables. It must therefore be
        // usable as an identifier.
        u->nome = std::filesystem::path(argv[i]).stem().string();
        if (!ehNome(u->nome)) falha({u->arquivo, 0}, "o nome do arquivo não serve de nome de unidade");
        unidades.push_back(std::move(u));
    }
    // The phases do not overlap: the files are all read before a reference is followed, and all
    // references are settled before the first output. Resolving file by file would miss types
    // declared in later ones.
    for (auto& u : unidades) leArquivo(*u);
    resolveTudo();
    // The output goes into a "ws" folder below the one given, so that folder has to be on the
    // include path for the generated "ws/..." includes to be found.
    std::filesystem::create_directories(dir / "ws");
    for (auto& u : unidades) escreveUnidade(*u, dir / "ws");
    return 0;
}
