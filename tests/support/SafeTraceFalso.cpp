// The tests' traceability library. envioXML appends its four texts to the file named by
// ORBEX_TESTE_SAFETRACE_REGISTRO, each as its length in bytes on a line of its own and
// then its bytes and a line feed, and answers the bytes of ORBEX_TESTE_SAFETRACE_RESPOSTA
// ("Recebido" when unset). The reply stays the library's: the caller copies it.

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

extern "C" __attribute__((visibility("default"))) const char* envioXML(const char* url, const char* xml,
                                                                       const char* usuario, const char* senha) {
    static std::string resposta;
    const char* registro = std::getenv("ORBEX_TESTE_SAFETRACE_REGISTRO");
    if (registro && *registro) {
        if (std::FILE* f = std::fopen(registro, "ab")) {
            for (const char* texto : {url, xml, usuario, senha}) {
                const std::size_t n = texto ? std::strlen(texto) : 0;
                std::fprintf(f, "%zu\n", n);
                if (n) std::fwrite(texto, 1, n, f);
                std::fputc('\n', f);
            }
            std::fclose(f);
        }
    }
    const char* r = std::getenv("ORBEX_TESTE_SAFETRACE_RESPOSTA");
    resposta = r ? r : "Recebido";
    return resposta.c_str();
}
