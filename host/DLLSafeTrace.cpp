// The demo's traceability library: what the host loads in place of the traceability
// service's own library. envioXML answers "Recebido" to every document and, when
// ORBEX_DEMO_SAFETRACE_PASTA names a folder, writes each call there as one file
// (address, user, the password masked, then the document as received: Windows-1252,
// CR LF line ends).

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include <sys/stat.h>

extern "C" __attribute__((visibility("default"))) const char* envioXML(const char* url, const char* xml,
                                                                       const char* usuario, const char* senha) {
    static unsigned chamada = 0;
    const char* pasta = std::getenv("ORBEX_DEMO_SAFETRACE_PASTA");
    if (pasta && *pasta) {
        ::mkdir(pasta, 0755);
        char nome[64];
        std::snprintf(nome, sizeof nome, "/%06u-envioXML.txt", ++chamada);
        const std::string caminho = std::string(pasta) + nome;
        if (std::FILE* f = std::fopen(caminho.c_str(), "wb")) {
            std::fprintf(f, "URL: %s\r\nUsuario: %s\r\nSenha: %s\r\n\r\n", url ? url : "", usuario ? usuario : "",
                         senha && *senha ? "********" : "");
            if (xml) std::fwrite(xml, 1, std::strlen(xml), f);
            std::fclose(f);
        }
    }
    return "Recebido";
}
