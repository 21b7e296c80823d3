#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

#include <functional>

// A DDA return file as the bank delivered it: bytes, split into lines on LF with one trailing CR
// dropped, so CR LF and LF files read alike. Lengths and positions count bytes; text is decoded
// from Windows-1252, the banks' code page.
class ArquivoDDA
{
public:
    ArquivoDDA() = default;
    explicit ArquivoDDA(QByteArray conteudo);

    // Reads the whole file; throws std::runtime_error when it cannot be read.
    static ArquivoDDA carrega(const QString &nomeArquivo);

    const QByteArray &conteudo() const { return m_conteudo; }

    // Walks the lines without keeping an index of them. A final LF ends the last line and does not
    // start an empty one; an empty line before it is a line of its own.
    class Cursor
    {
    public:
        explicit Cursor(const QByteArray &conteudo) : m_conteudo(conteudo) {}
        bool proxima();
        QByteArrayView linha() const { return m_linha; }
        int numero() const { return m_numero; } // 1-based
    private:
        QByteArrayView m_conteudo;
        qsizetype m_posicao = 0;
        QByteArrayView m_linha;
        int m_numero = 0;
    };
    Cursor cursor() const { return Cursor(m_conteudo); }

    // The UTF-8 text of textoUtf8EmPartes, pulled one piece at a time.
    class PartesUtf8
    {
    public:
        explicit PartesUtf8(const ArquivoDDA &arquivo) : m_cursor(arquivo.cursor()) {}
        // The next piece of about `tamanhoParte` bytes; false when the text has been handed over.
        bool proxima(QByteArray &parte, qsizetype tamanhoParte);

    private:
        Cursor m_cursor;
        bool m_primeira = true;
    };

    // The file as stored with the header row: its lines joined by CR LF.
    QString texto() const;
    // The size in bytes of that text in UTF-8, counted without building it.
    qsizetype tamanhoTextoUtf8() const;
    // The same text in UTF-8, handed over in pieces of about `tamanhoParte` bytes (whole lines,
    // never split inside a character), so that it never has to be held whole beside the file.
    void textoUtf8EmPartes(qsizetype tamanhoParte,
                           const std::function<void(const QByteArray &)> &parte) const;

private:
    QByteArray m_conteudo;
};

// Windows-1252 to Unicode; the five undefined bytes map to the C1 controls of the same value.
QString decodificaWindows1252(QByteArrayView bytes);
