#pragma once
// The helper programs that read another program's files in a process of their own (the .xls
// reader, the student database reader): a file that crashes or hangs the library reading it
// costs the helper, never this program, and is reported as a damaged file.
//
// A helper is only the one installed with the program: beside it, or in its own library folder
// `<program folder>/../lib/mavrolix`; no path of the build machine is compiled in. The test
// programs, which stand elsewhere, name the one their build made (`setHelperProgram`).
//
// A helper writes one QDataStream on its output, opened and closed by its own magic number (a
// stream cut short, or of a helper of another build, is a damaged answer):
//
//   const mvx::io::HelperRun r = mvx::io::runHelper("mvx_mdb_reader", {yol}, kMagic, limitMs);
//   if (r.status != mvx::io::HelperStatus::Ok) ... missing, not started, failed ...
//   QDataStream& s = *r.stream;  // past the opening magic
//   s >> ...;
//   if (!r.ends(s)) ... damaged ...

#include <QByteArray>
#include <QDataStream>
#include <QString>
#include <QStringList>
#include <memory>

namespace mvx::io {

inline constexpr QDataStream::Version kHelperStreamVersion = QDataStream::Qt_6_0;

// The helper `name` installed with the program of `programFolder`; an empty text when neither
// place holds it as a program.
QString findHelperProgram(const QString& programFolder, const QString& name);
// Names the program helper `name` starts in this process (an empty text: the installed one again).
void setHelperProgram(const QString& name, const QString& path);
// The program a run of helper `name` would start now; an empty text when there is none.
QString helperProgram(const QString& name);

enum class HelperStatus {
  Ok,
  Missing,     // no such helper is installed
  NotStarted,  // it could not be started
  Failed       // it crashed, hung (killed after the limit), ended with an error, or its stream is not its own
};

struct HelperRun {
  HelperStatus status = HelperStatus::Failed;
  QByteArray output;
  std::unique_ptr<QDataStream> stream;  // over output, past the opening magic (status Ok)
  quint32 magic = 0;
  // Whether `s` ends with the closing magic and nothing after it, having read well.
  bool ends(QDataStream& s) const;
};

// The most a helper's answer may hold: a helper that writes more (a file that makes its library
// loop over rows, say) is stopped and failed, never kept in this program's memory.
inline constexpr qint64 kHelperOutputLimit = qint64(256) * 1024 * 1024;

// Runs helper `name` with `arguments`: no input, its errors dropped, at most `limitMs` ms and
// `maxOutput` bytes of answer (read as it comes). Ok when it exits 0 and its output begins with
// `magic`.
HelperRun runHelper(const QString& name, const QStringList& arguments, quint32 magic, int limitMs,
                    qint64 maxOutput = kHelperOutputLimit);

// A helper's writing side: the stream on its standard output, opened with `magic`; `finish` closes
// it with the magic again and tells whether all of it was written.
class HelperOutput {
 public:
  explicit HelperOutput(quint32 magic);
  ~HelperOutput();
  QDataStream& stream() { return *stream_; }
  bool finish();

 private:
  quint32 magic_;
  std::unique_ptr<QIODevice> out_;
  std::unique_ptr<QDataStream> stream_;
};

}  // namespace mvx::io
