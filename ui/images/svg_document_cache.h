// Parsed SVG documents by source, shared by every SvgPicture showing the same
// file, URL or bytes: a least-recently-used table of at most 1024 documents.
// Files are keyed by their normalised absolute path exactly as written (two
// paths differing only in letter case are two files here).
#pragma once

#include "ui/images/forward.h"

#include <functional>
#include <list>
#include <memory>
#include <string>
#include <unordered_map>


namespace ui {

class SvgDocument;

class SvgDocumentCache {
 public:
  static SvgDocumentCache& instance();
  using Callback = std::function<void(std::shared_ptr<SvgDocument> document, std::string error)>;
  // Calls `done` once with the parsed document or an error (maybe before
  // returning, for cached, memory and file sources).
  void load(const ImageSource& source, Callback done);
  // A document parsed from `bytes` (not cached); null when invalid.
  static std::shared_ptr<SvgDocument> parse(const QByteArray& bytes);

  size_t count() const { return lru_.size(); }
  void clear();
  static constexpr size_t kMaxDocuments = 1024;

 private:
  void insert(const std::string& key, std::shared_ptr<SvgDocument> document);
  using Entry = std::pair<std::string, std::shared_ptr<SvgDocument>>;
  std::list<Entry> lru_;  // newest first
  std::unordered_map<std::string, std::list<Entry>::iterator> index_;
};

}  // namespace ui
