// The plan of every statement the title open (with each of its tabs visited) and the DDA
// window's "Localizar" run on a company-sized database, nested statements of the database's
// functions included, as auto_explain gives them. Any sequential scan of a table that grows
// with the company (here: one the generator filled with 1,000 rows or more) is reported, and
// the program then ends with status 1.
// Run by hand: build/bench/empresa/kv_planos_empresa [-v] (KV_BENCH_TITULOS and
// KV_BENCH_DOCUMENTOS as for kv_empresa_bench; -v prints every plan).

#include "bench/empresa/BaseEmpresa.h"

#include "dda/U_IntegracaoDDA.h"
#include "modality/U_Titulo_Pagar_Detalhe_Modalidade.h"
#include "payables/AberturaTituloSomenteLeitura.h"
#include "payables/JanelaModalidade.h"
#include "payables/U_Titulo_Pagar_Detalhe.h"
#include "platform/db/Database.h"
#include "platform/ui/ScriptedDialogs.h"
#include "platform/ui/StdControls.h"
#include "platform/ui/Window.h"

#include <QApplication>
#include <QRegularExpression>
#include <QSet>
#include <QStringList>

#include <libpq-fe.h>

#include <cstdio>
#include <cstdlib>
#include <map>
#include <set>
#include <string>

namespace {

// Collects the plans reported while the module works. main sets operacao before each operation and
// recebeAviso files each plan under it, so a plan that arrives late would be counted for the wrong
// operation.
struct Planos
{
    QString operacao;
    // Per operation, the distinct plans (numbers taken out) and the statement each belongs to.
    std::map<QString, std::map<QString, QString>> porOperacao;
    // Counts every plan notice, repeats included, so it can exceed the number of distinct plans in
    // porOperacao.
    int avisos = 0;
};

// libpq calls this for each notice on the module's connection, with the Planos given to
// PQsetNoticeReceiver as arg. Notices without "Query Text:" are not auto_explain's and are
// dropped. The text is copied into a QString because libpq frees the result after the call.
void recebeAviso(void *arg, const PGresult *resultado)
{
    auto *planos = static_cast<Planos *>(arg);
    const QString texto = QString::fromUtf8(PQresultErrorMessage(resultado));
    if (!texto.contains(QLatin1String("Query Text:")))
        return;
    ++planos->avisos;
    // Costs and durations differ from run to run. With them removed, the same statement planned
    // the same way gives the same key and is kept once.
    static const QRegularExpression numeros(QStringLiteral("\\(cost=[^)]*\\)|duration: [0-9.]+ ms"));
    QString plano = texto;
    plano.remove(numeros);
    // The statement starts after the 11 characters of "Query Text:" and is taken to end at the
    // first newline followed by a non-blank, where the plan's top node stands. Without such a
    // newline the rest of the text is used. This text serves the report; scans are looked for in
    // the whole plan.
    const qsizetype q = texto.indexOf(QLatin1String("Query Text:"));
    QString consulta = texto.mid(q + 11);
    const qsizetype fim = consulta.indexOf(QRegularExpression(QStringLiteral("\n\\S")));
    consulta = consulta.left(fim < 0 ? consulta.size() : fim).simplified();
    planos->porOperacao[planos->operacao].emplace(plano, consulta);
}

// An unset or empty variable gives padrao; text that is not a number gives 0, as atoi does.
int ambiente(const char *nome, int padrao)
{
    const char *v = std::getenv(nome);
    return v && *v ? std::atoi(v) : padrao;
}

} // namespace

int main(int argc, char **argv)
{
    // Qt picks its platform plugin while QApplication is constructed, so this has to come first;
    // the windows then need no display.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const bool detalhado = argc > 1 && QLatin1String(argv[1]) == QLatin1String("-v");

    // Kept in a variable because the key of the title opened below comes from it: 200,000 gives
    // 100,001, which is 1 mod 20 and not a multiple of 3.
    const int titulos = ambiente("KV_BENCH_TITULOS", 200000);
    bench::BaseEmpresa base(titulos, ambiente("KV_BENCH_DOCUMENTOS", 100000));
    {
        // ALTER DATABASE ... SET reaches only sessions that start afterwards, so this must precede
        // conectaModulo. A minimum duration of 0 logs every statement, the notice level sends the
        // plans to the client, and the verbose form writes tables with their schema, which the
        // scan pattern below relies on.
        pg_conn *dono = base.conectaDono();
        const std::string db = "ALTER DATABASE \"" + base.nome() + "\" SET ";
        for (const char *s : {"session_preload_libraries = 'auto_explain'", "auto_explain.log_min_duration = 0",
                              "auto_explain.log_nested_statements = on", "auto_explain.log_level = notice",
                              "auto_explain.log_verbose = on"})
            bench::executa(dono, db + s);
        PQfinish(dono);
    }
    // Tables that grow with the company: those the generator filled.
    std::set<std::string> crescem;
    {
        pg_conn *dono = base.conectaDono();
        // reltuples is the planner's estimate, filled by ANALYZE or VACUUM, not a live count. The
        // names are built as schema.table to match what the pattern captures from a plan.
        PGresult *r = PQexec(dono, "SELECT n.nspname || '.' || c.relname FROM pg_class c JOIN pg_namespace n "
                                   "ON n.oid = c.relnamespace WHERE c.relkind = 'r' AND c.reltuples >= 1000");
        for (int i = 0; i < PQntuples(r); ++i)
            crescem.insert(PQgetvalue(r, i, 0));
        PQclear(r);
        PQfinish(dono);
    }

    pg_conn *conexao = base.conectaModulo();
    Planos planos;
    // planos is passed by address, so it must outlive the connection, which is finished further
    // down in main.
    PQsetNoticeReceiver(conexao, &recebeAviso, &planos);
    kv::db::Database db(QStringLiteral("Data_Base"));
    db.setHandle(conexao);
    DefineFabricaJanelaModalidade(&CriaF_Titulo_Pagar_Detalhe_Modalidade);

    // The statements the module sent, per operation.
    std::map<QString, QList<kv::db::LoggedStatement>> enviados;
    db.setLogEnabled(true);
    // Must run after an operation and before operacao changes, since it files the log under the
    // current name. Clearing the log keeps one operation's statements out of the next one's list.
    const auto guardaEnviados = [&] {
        enviados[planos.operacao] = db.statementLog();
        db.clearStatementLog();
    };
    int falhas = 0;
    try {
        // An open title that has a line of every kind (see kv_empresa_bench), every tab visited.
        const qint64 chave = titulos / 2 + 1;
        planos.operacao = QStringLiteral("\"&Título\", every tab visited");
        {
            kv::ui::ScriptedDialogs dialogos;
            QWidget dona;
            // The answer is registered before the window opens, because AbreTituloSomenteLeitura
            // runs it while the modal window is up.
            dialogos.answerModal([&](QDialog &w) {
                auto &d = dynamic_cast<TF_Titulo_Pagar_Detalhe &>(w);
                // Tabs that are hidden or disabled are not activated. Events are processed after
                // each page so that work queued by the change runs while the window is still open.
                for (kv::ui::TabSheet *p : d.PageControl1->Pages()) {
                    if (p->TabVisible() && p->Enabled())
                        d.PageControl1->SetActivePage(p);
                    QCoreApplication::processEvents();
                }
                return 0;
            });
            AbreTituloSomenteLeitura(&dona, 1, chave);
        }
        guardaEnviados();
        planos.operacao = QStringLiteral("DDA window: show and \"Localizar\"");
        {
            kv::ui::ScriptedDialogs dialogos;
            TF_IntegracaoDDA *janela = kv::ui::createWindow<TF_IntegracaoDDA>();
            janela->FormShow();
            janela->B_Localiza->Click();
            delete janela;
        }
        guardaEnviados();
    } catch (const std::exception &e) {
        // A failure makes the exit status 1, yet the plans gathered so far are still reported
        // below.
        std::fprintf(stderr, "failed: %s\n", e.what());
        ++falhas;
    }
    // The handle is taken back before PQfinish so that db does not keep a pointer to a closed
    // connection.
    db.setHandle(nullptr);
    PQfinish(conexao);

    // In "Seq Scan on kalvo_fin.titulo_pagar t" this captures "kalvo_fin.titulo_pagar"; a
    // "Parallel Seq Scan" matches too.
    static const QRegularExpression varredura(QStringLiteral("Seq Scan on ([a-z_0-9]+\\.[a-z_0-9]+)"));
    for (const auto &[operacao, porPlano] : planos.porOperacao) {
        // One statement can have several plans, so the distinct texts are counted apart from the
        // plans.
        std::set<QString> consultas;
        for (const auto &p : porPlano)
            consultas.insert(p.second);
        // An operation that threw before guardaEnviados ran gets an empty list here, and its line
        // shows 0 statements sent.
        const QList<kv::db::LoggedStatement> &sql = enviados[operacao];
        std::printf("== %s: %lld statements sent, %zu distinct statements planned (nested ones included), "
                    "%zu distinct plans\n",
                    qPrintable(operacao), static_cast<long long>(sql.size()), consultas.size(), porPlano.size());
        if (std::getenv("KV_DUMP_SQL"))
            for (const kv::db::LoggedStatement &e : sql)
                std::fprintf(stderr, "SQL>>>\n%s\n<<<%s\n", qPrintable(e.sql), qPrintable(e.params.join(QStringLiteral("|"))));
        if (detalhado)
            for (const kv::db::LoggedStatement &e : sql)
                std::printf("  sent: %s [%s]\n", qPrintable(e.sql.simplified().left(200)),
                            qPrintable(e.params.join(QStringLiteral(", "))));
        for (const auto &[plano, consulta] : porPlano) {
            QStringList ruins, pequenas;
            for (auto it = varredura.globalMatch(plano); it.hasNext();) {
                const QString tabela = it.next().captured(1);
                (crescem.count(tabela.toStdString()) ? ruins : pequenas) << tabela;
            }
            if (!ruins.isEmpty()) {
                // Adds one per plan, however many growing tables that plan scans.
                ++falhas;
                std::printf("SEQ SCAN of %s in: %s\n", qPrintable(ruins.join(QStringLiteral(", "))),
                            qPrintable(consulta.left(300)));
            }
            if (detalhado)
                std::printf("--- %s\n%s\n", qPrintable(consulta.left(300)), qPrintable(plano));
        }
    }
    std::printf("%d plans seen; %d statements scan a growing table whole\n", planos.avisos, falhas);
    return falhas == 0 ? 0 : 1;
}
