#include "platform/db/UnitOfWork.h"

#include "platform/db/Connection.h"

#include <QFileInfo>
#include <algorithm>

namespace mvx::db {

namespace {

QString savepoint(int depth) { return QStringLiteral("mvx_unit_%1").arg(depth); }

[[noreturn]] void refuse(const Database& db, const QString& why) {
  throw DbError(DbError::Kind::Usage, db.filePath(), {}, why);
}

}  // namespace

UnitOfWork::UnitOfWork(const Database& db) : db_(db) { begin(); }

UnitOfWork::UnitOfWork(const std::vector<Database>& dbs) {
  std::vector<Database> ayri;
  for (const Database& db : dbs) {
    detail::connectionOf(db);  // a closed handle is refused here, before anything begins
    if (std::find(ayri.begin(), ayri.end(), db) == ayri.end()) ayri.push_back(db);
  }
  if (ayri.empty()) throw DbError(DbError::Kind::Usage, {}, {}, QStringLiteral("unit of work without a database"));
  db_ = ayri.front();
  join(std::vector<Database>(ayri.begin() + 1, ayri.end()));
  try {
    begin();
  } catch (...) {
    leave();
    throw;
  }
}

void UnitOfWork::join(const std::vector<Database>& others) {
  if (others.empty()) return;
  const std::shared_ptr<detail::Connection> host = detail::runningConnectionOf(db_);
  std::vector<Database> yeni;
  for (const Database& o : others) {
    const std::shared_ptr<detail::Connection> oc = detail::connectionOf(o);
    // Joined already to this connection (a unit inside a unit over the same files): nothing to do.
    if (oc == host || oc->joinedTo == host) continue;
    yeni.push_back(o);
  }
  if (yeni.empty()) return;
  const Database hostDb(host);
  if (host->transactionDepth > 0 || hostDb.inTransaction())
    refuse(db_, QStringLiteral("a unit over several files begun inside a unit of work of one of them"));
  if (host->readOnly()) refuse(db_, QStringLiteral("a unit over several files on a read-only connection"));
  const QString hostFile = QFileInfo(host->file()).canonicalFilePath();
  try {
    for (const Database& o : yeni) {
      const std::shared_ptr<detail::Connection> oc = detail::connectionOf(o);
      if (oc->joinedTo) refuse(o, QStringLiteral("the file is joined to another unit of work"));
      if (oc->readOnly()) refuse(o, QStringLiteral("a read-only connection joined to a unit over several files"));
      if (oc->transactionDepth > 0 || o.inTransaction())
        refuse(o, QStringLiteral("a file with a unit of work of its own joined to a unit over several files"));
      const QString file = QFileInfo(oc->file()).canonicalFilePath();
      if (file == hostFile) refuse(o, QStringLiteral("the same file twice in a unit over several files"));
      for (const Joined& j : joined_)
        if (QFileInfo(j.db.filePath()).canonicalFilePath() == file)
          refuse(o, QStringLiteral("the same file twice in a unit over several files"));
      const QString schema = QStringLiteral("mvx_file%1").arg(++host->joinSerial);
      try {
        hostDb.attach(schema, oc->file(), AttachMode::ReadWrite);
      } catch (DbError& e) {
        // Refused a lock as it was attached (another program holds it): the unit's files are
        // named as for a lock refused later on, this one among them.
        if (e.kind() == DbError::Kind::Busy) {
          QStringList files{host->file()};
          files << host->joinedPaths << oc->file();
          e.setFiles(files);
        }
        throw;
      }
      host->joinedFiles.push_back(schema.toStdString());
      host->joinedPaths << oc->file();
      oc->joinedTo = host;
      oc->joinedAs = schema;
      joined_.push_back({o, schema});
    }
    // Statements prepared before know nothing of the files: each is prepared again, its files noted.
    host->setAuthorizer();
    host->clearCache();
    host->readJoinedNames();
  } catch (...) {
    leave();
    throw;
  }
}

void UnitOfWork::leave() noexcept {
  if (joined_.empty()) return;
  std::shared_ptr<detail::Connection> host;
  for (Joined& j : joined_) {
    if (!j.db.c_) continue;
    if (j.db.c_->joinedTo) host = j.db.c_->joinedTo;
    j.db.c_->joinedTo.reset();
    j.db.c_->joinedAs.clear();
  }
  if (host) {
    for (auto it = joined_.rbegin(); it != joined_.rend(); ++it) {
      const std::string schema = it->schema.toStdString();
      if (const auto at = std::find(host->joinedFiles.begin(), host->joinedFiles.end(), schema);
          at != host->joinedFiles.end()) {
        host->joinedPaths.removeAt(qsizetype(at - host->joinedFiles.begin()));
        host->joinedFiles.erase(at);
      }
      if (host->joinedFiles.empty()) host->joinedNames.clear();
      if (!host->isOpen()) continue;
      try {
        Database(host).detach(it->schema);
      } catch (...) {
        // A statement still under way on the file keeps it attached until the connection closes;
        // nothing more joins it, and the next unit attaches under a name of its own.
      }
    }
  }
  joined_.clear();
}

void UnitOfWork::begin() {
  detail::Connection& c = db_.conn();
  depth_ = c.transactionDepth;
  if (depth_ == 0) {
    if (!c.readOnly()) detail::checkNoOtherUnit(c, QStringLiteral("BEGIN"));
    db_.execute(c.readOnly() ? QStringLiteral("BEGIN") : QStringLiteral("BEGIN IMMEDIATE"));
    if (!c.readOnly()) detail::unitBegun(&c);
  } else {
    db_.execute(QStringLiteral("SAVEPOINT ") + savepoint(depth_));
  }
  ++c.transactionDepth;
  active_ = true;
}

UnitOfWork::~UnitOfWork() { rollback(); }

void UnitOfWork::commit() {
  if (!active_)
    throw DbError(DbError::Kind::Usage, db_.filePath(), {}, QStringLiteral("unit of work not active"));
  db_.execute(depth_ == 0 ? QStringLiteral("COMMIT") : QStringLiteral("RELEASE ") + savepoint(depth_));
  active_ = false;
  detail::Connection& c = db_.conn();
  --c.transactionDepth;
  if (depth_ == 0) detail::unitEnded(&c);
  leave();
}

void UnitOfWork::rollback() noexcept {
  if (active_) {
    active_ = false;
    if (db_.isOpen()) {  // else closing the connection rolled everything back
      try {
        detail::Connection& c = db_.conn();
        c.transactionDepth = depth_;
        if (depth_ == 0) detail::unitEnded(&c);
        // SQLite may already have rolled the whole transaction back itself (a full disk, an I/O
        // error); then there is nothing left to undo.
        if (!sqlite3_get_autocommit(c.db())) {
          if (depth_ == 0) {
            db_.execute(QStringLiteral("ROLLBACK"));
          } else {
            db_.execute(QStringLiteral("ROLLBACK TO ") + savepoint(depth_));
            db_.execute(QStringLiteral("RELEASE ") + savepoint(depth_));
          }
        }
      } catch (...) {
        // Nothing sensible is left to do in a destructor; the outer unit still rolls back.
      }
    }
  }
  leave();
}

}  // namespace mvx::db
