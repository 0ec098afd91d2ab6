/*
 * Puts typed save values, already encoded as JSON text, into a KeyValueStore and keeps them in
 * memory while the file refuses them. A read looks first at the running transaction's gathered_,
 * then at waiting_, then at the file, and last at known_, the file's content as last seen. Changes
 * outside a transaction go to the file together with what waits. Each attempt ends in Written,
 * which empties waiting_, or in NotWritten, which raises a notice when a spell of failures begins.
 */
#include "platform/storage/SaveFile.h"

#include "platform/Log.h"

namespace zabo {
namespace {

// Takes the options by value so that keepGoodCopy is set whatever the caller chose.
KeyValueStoreOptions WithGoodCopy(KeyValueStoreOptions options) {
  options.keepGoodCopy = true;
  return options;
}

}  // namespace

SaveFile::SaveFile(std::filesystem::path file, Options options)
    : store_(std::move(file), WithGoodCopy(options)) {
  // What the file holds now stands in for any read that fails later.
  try {
    known_ = store_.All();
  } catch (const StoreError& e) {
    Log::Error(e.what());
  }
  const StoreFault fault = store_.OpeningFault().value_or(StoreFault::Other);
  switch (store_.Opening()) {
    case StoreOpening::Opened:
    case StoreOpening::Created:
      break;
    case StoreOpening::Restored:
      notices_.push_back({SaveNotice::Kind::Restored, StoreFault::Damage, store_.MovedAside(), {}});
      break;
    case StoreOpening::StartedFresh:
      notices_.push_back(
          {SaveNotice::Kind::StartedFresh, StoreFault::Damage, store_.MovedAside(), {}});
      break;
    case StoreOpening::ReadOnly:
      // Counts as failing from the start, so that the first refused write does not add a second
      // NotWritten notice.
      failing_ = true;
      notices_.push_back({SaveNotice::Kind::NotWritten, fault, {}, {}});
      break;
    case StoreOpening::Unavailable:
      notices_.push_back({SaveNotice::Kind::NotOpened, fault, store_.MovedAside(), {}});
      break;
    case StoreOpening::NotRestored:
      notices_.push_back({SaveNotice::Kind::NotRestored, fault, {}, {}});
      break;
  }
  // Comes on top of whatever the opening reported, and goes ahead of it in the list.
  if (!store_.LogSetAside().empty())
    notices_.insert(notices_.begin(),
                    {SaveNotice::Kind::LogSetAside, StoreFault::Damage, store_.LogSetAside(), {}});
}

SaveFile::~SaveFile() {
  if (waiting_.empty()) return;
  // Flush catches the StoreError itself, so waiting_ still being filled afterwards is the sign
  // that the last try failed.
  Flush();
  if (!waiting_.empty())
    Log::Error(std::to_string(waiting_.size()) + " value(s) could not be written to " +
               File().string() + " and are lost with this run.");
}

std::vector<SaveNotice> SaveFile::TakeNotices() {
  return std::exchange(notices_, {});
}

void SaveFile::Unusable(std::string_view key, const std::string& text, const std::string& reason) {
  std::string stored = text;
  // Keeps the log line short: 81 bytes or more become 77 and three dots, 80 in all.
  if (stored.size() > 80) stored = stored.substr(0, 77) + "...";
  Log::Error("Save file: the value under key \"" + std::string(key) + "\" is unusable (" + stored +
             ": " + reason + "); it reads as absent.");
}

std::optional<std::string> SaveFile::Text(std::string_view key) const {
  // An entry without text is a removal and is returned as none. Falling through to the next layer
  // would bring the deleted key back.
  if (gathered_)
    if (auto mine = gathered_->find(key); mine != gathered_->end()) return mine->second;
  if (auto waiting = waiting_.find(key); waiting != waiting_.end()) return waiting->second;
  try {
    auto text = store_.Get(key);
    if (text)
      known_.insert_or_assign(std::string(key), *text);
    else if (auto seen = known_.find(key); seen != known_.end())
      known_.erase(seen);
    return text;
  } catch (const StoreError& e) {
    Log::Error(std::string(e.what()) + "; using the value last seen.");
    auto seen = known_.find(key);
    return seen == known_.end() ? std::nullopt : std::optional(seen->second);
  }
}

std::vector<std::string> SaveFile::Keys() const {
  try {
    known_ = store_.All();
  } catch (const StoreError& e) {
    Log::Error(std::string(e.what()) + "; listing the keys last seen.");
  }
  // Works on a copy, since known_ must stay what the file held. With a and b known, and b removed
  // and c set in waiting_, the result is a and c.
  auto all = known_;
  for (const auto& [key, text] : waiting_)
    if (text)
      all.insert_or_assign(key, *text);
    else
      all.erase(key);
  std::vector<std::string> keys;
  for (const auto& [key, text] : all) keys.push_back(key);
  return keys;
}

void SaveFile::Put(std::string_view key, std::optional<std::string> text) {
  if (gathered_) {
    gathered_->insert_or_assign(std::string(key), std::move(text));
    return;
  }
  // The change waits before the write is tried, so a failed Flush has nothing left to store. An
  // older waiting change of the same key is replaced.
  waiting_.insert_or_assign(std::string(key), std::move(text));
  Flush();
}

void SaveFile::Flush() {
  if (waiting_.empty() || gathered_) return;  // a transaction takes what waits with it
  try {
    store_.Write(waiting_);
    Written(waiting_);
  } catch (const StoreError& e) {
    NotWritten(e);
  }
}

void SaveFile::UpdateText(std::string_view key, const TextChange& change) {
  if (gathered_) {
    if (auto next = change(Text(key))) gathered_->insert_or_assign(std::string(key), next);
    return;
  }
  KeyValueStore::Changes written;
  try {
    store_.Transaction([&] {
      // What waits goes first, in the same transaction: the change builds on it.
      written = waiting_;
      // Reads the store directly, not through Text: a failed read must throw and end the
      // transaction, where Text would go on with the value last seen.
      std::optional<std::string> text;
      if (auto waiting = waiting_.find(key); waiting != waiting_.end())
        text = waiting->second;
      else
        text = store_.Get(key);
      if (auto next = change(text)) written.insert_or_assign(std::string(key), std::move(next));
      return written;
    });
    Written(written);
    return;
  } catch (const StoreError& e) {
    NotWritten(e);
  }
  // The file does not take it now: the change is made on what this run knows, and waits.
  if (auto next = change(Text(key))) waiting_.insert_or_assign(std::string(key), std::move(next));
}

void SaveFile::Transaction(const std::function<void()>& body) {
  // A nested call joins the outer one: its changes land in the same gathered_ and are committed
  // with it.
  if (gathered_) {
    body();
    return;
  }
  // However `body` leaves, what it gathered is dropped; only what was written or waits stays.
  struct Gathering {
    std::optional<KeyValueStore::Changes>& changes;
    ~Gathering() { changes.reset(); }
  } gathering{gathered_};
  auto run = [&]() -> KeyValueStore::Changes& {
    // Starts empty on each run, so the second run does not see, or apply twice, what the first one
    // changed.
    gathered_.emplace();
    body();
    return *gathered_;
  };
  KeyValueStore::Changes written;
  try {
    store_.Transaction([&] {
      // What waits goes first, in the same commit: the changes build on it.
      written = waiting_;
      // Laid over the waiting changes, so the body's value wins: a waiting 1 and a saved 2 under
      // one key commit as 2.
      for (auto& [key, text] : run()) written.insert_or_assign(key, std::move(text));
      return written;
    });
    Written(written);
    return;
  } catch (const StoreError& e) {
    NotWritten(e);
  }
  // The file does not take it now: the changes are made on what this run knows, and wait.
  for (auto& [key, text] : run()) waiting_.insert_or_assign(key, std::move(text));
}

void SaveFile::Written(const KeyValueStore::Changes& changes) {
  for (const auto& [key, text] : changes)
    if (text)
      known_.insert_or_assign(key, *text);
    else
      known_.erase(key);
  // Must come after the loop, because Flush passes waiting_ itself as the changes. Emptying it all
  // is right since every caller wrote all that waited.
  waiting_.clear();
  if (failing_) Log::Info("Save file " + File().string() + " is written again.");
  failing_ = false;
}

void SaveFile::NotWritten(const StoreError& error) {
  Log::Error(std::string(error.what()) +
             "; what changed waits in memory for the next write that works.");
  // One notice for each spell of failures: three refused writes in a row give one, and another
  // follows only if a write has worked in between.
  if (!failing_) notices_.push_back({SaveNotice::Kind::NotWritten, error.Fault(), {}, {}});
  failing_ = true;
}

}  // namespace zabo
