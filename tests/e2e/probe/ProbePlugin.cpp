// Loaded into the real program by Qt's plugin loader
// (QT_QPA_GENERIC_PLUGINS=mojinomoriprobe), this plays a short game on the
// main window as a child would, finding the controls by their object names,
// and writes down what the window showed, one line each:
//   prompt <TAB> text              a prompt as shown
//   choice <TAB> text              a choice as offered
//   pair <TAB> prompt <TAB> answer the solved pair after a right answer
//   question <TAB> right <TAB> other <TAB> other
//                                  the choices of a question answered right:
//                                  the one clicked, then the other two
//   screen <TAB> right <TAB> c1 <TAB> c2 <TAB> c3
//                                  every set of choices the question showed,
//                                  misses included, after its right answer
//   right <TAB> count              right answers given, at the end
// then picks 終了. MOJINOMORI_PROBE_OUT names the file to write and
// MOJINOMORI_PROBE_RIGHT how many right answers to give.

#include <QAction>
#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QGenericPlugin>
#include <QLabel>
#include <QSet>
#include <QTest>
#include <QTimer>

namespace {

constexpr int TickMs = 20;
constexpr int GiveUpMs = 90000;

class Probe : public QObject
{
public:
    Probe()
        : m_wanted(qEnvironmentVariableIntValue("MOJINOMORI_PROBE_RIGHT"))
        , m_out(qEnvironmentVariable("MOJINOMORI_PROBE_OUT"))
    {
        connect(&m_timer, &QTimer::timeout, this, &Probe::step);
        m_timer.start(TickMs);
        m_clock.start();
    }

private:
    void step()
    {
        QWidget *form = nullptr;
        for (QWidget *widget : QApplication::topLevelWidgets()) {
            if (widget->objectName() == QLatin1String("Form1") && widget->isVisible())
                form = widget;
        }
        if (!form)
            return;
        const auto label = [form](const QString &name) { return form->findChild<QLabel *>(name); };

        const QString prompt = label(QStringLiteral("Label1"))->text();
        note(QStringLiteral("prompt"), prompt);
        // The first prompt shows a few seconds after start-up: answer it
        // once it is there, as a child would.
        if (m_right == 0 && m_seen.isEmpty())
            return;
        if (m_right >= m_wanted || m_clock.elapsed() > GiveUpMs) {
            finish(*form);
            return;
        }
        QLabel *choice = label(QStringLiteral("Label2(%1)").arg(m_next));
        if (!choice->isEnabled())
            return; // a bonus draw
        QStringList choices;
        for (int k = 1; k <= 3; ++k) {
            choices << label(QStringLiteral("Label2(%1)").arg(k))->text();
            note(QStringLiteral("choice"), choices.last());
        }

        m_screens.append(choices);

        // A wrong answer costs points; a right one shows the solved pair.
        QLabel *score = label(QStringLiteral("Label8"));
        const QString before = score->text();
        QTest::mouseClick(choice, Qt::LeftButton);
        if (score->text() != before) {
            m_next = m_next % 3 + 1;
            return;
        }
        ++m_right;
        for (const QStringList &screen : std::as_const(m_screens))
            note(QStringLiteral("screen"), choices[m_next - 1] + u'\t' + screen.join(u'\t'));
        m_screens.clear();
        choices.move(m_next - 1, 0);
        note(QStringLiteral("question"), choices.join(u'\t'));
        m_next = 1;
        // Empty when the answer began a new level run, which clears the pair.
        const QString solvedAnswer = label(QStringLiteral("Label6(0)"))->text();
        const QString solvedPrompt = label(QStringLiteral("Label6(1)"))->text();
        if (!solvedPrompt.isEmpty())
            note(QStringLiteral("pair"), solvedPrompt + u'\t' + solvedAnswer);
    }

    void note(const QString &kind, const QString &text)
    {
        if (text.isEmpty())
            return;
        const QString line = kind + u'\t' + text;
        if (!m_seen.contains(line)) {
            m_seen.insert(line);
            m_lines << line;
        }
    }

    void finish(QWidget &form)
    {
        m_timer.stop();
        m_lines << QStringLiteral("right\t%1").arg(m_right);
        QFile file(m_out);
        if (file.open(QIODevice::WriteOnly))
            file.write((m_lines.join(u'\n') + u'\n').toUtf8());
        form.findChild<QAction *>(QStringLiteral("owaru"))->trigger();
    }

    const int m_wanted;
    const QString m_out;
    QTimer m_timer;
    QElapsedTimer m_clock;
    int m_next = 1;
    int m_right = 0;
    QStringList m_lines;
    QSet<QString> m_seen;
    QList<QStringList> m_screens; // of the question on show
};

} // namespace

class ProbePlugin : public QGenericPlugin
{
    Q_OBJECT
    Q_PLUGIN_METADATA(IID QGenericPluginFactoryInterface_iid FILE "probe.json")

public:
    QObject *create(const QString &key, const QString &) override
    {
        return key == QLatin1String("mojinomoriprobe") ? new Probe : nullptr;
    }
};

#include "ProbePlugin.moc"
