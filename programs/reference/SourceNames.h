#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "engine/script/ScriptClass.h"

// Finds the names of a bound function's parameters in our own sources: at the description's call, in the
// lambda written there, or in the declaration of the function or constructor that it names.
class SourceNames {
 public:
  // `root` holds src/.
  explicit SourceNames(std::filesystem::path root);

  // One name for each of the overload's parameters, `self` included; "" where the sources give none.
  // `published` is the name that scripts call it by.
  std::vector<std::string> Of(const Engine::ClassInfo& owner, std::string_view published,
                              const Engine::ScriptOverload& overload);

 private:
  struct Source {
    // As written, and with comments and the insides of literals blanked, at the same offsets.
    std::string raw;
    std::string code;
  };
  struct Declaration {
    const Source* source;
    size_t open;
    std::vector<std::string> types;
    std::vector<std::string> names;
  };

  // What a call in a description binds, to be looked up in the declarations.
  struct Wanted {
    const Engine::ClassInfo* owner;
    std::filesystem::path describing;
    std::string function;
    // The class or namespace that qualifies the function.
    std::string scope;
    // Tried when the function is not found, or is not named.
    std::string published;
    // As an overload picks them, or empty.
    std::vector<std::string> types;
    // Of the overload, and of a declaration that leaves out `self`.
    size_t count;
    size_t declared;
    bool isConstructor;
  };

  const Source* Load(const std::filesystem::path& file);
  std::vector<std::string> Declared(const Wanted& wanted);
  // The files that may declare a member of `scope` or of the owner, the describing file first.
  std::vector<const Source*> FilesFor(const std::string& scope, const Engine::ClassInfo& owner,
                                      const std::filesystem::path& describing);
  std::vector<const Source*> AllSources() const;
  std::vector<Declaration> DeclarationsOf(const Source& source, const std::string& function,
                                          bool isConstructor);

  std::filesystem::path mRoot;
  std::map<std::filesystem::path, Source> mSources;
  // Class name to the files whose text defines it.
  std::map<std::string, std::vector<std::filesystem::path>> mClasses;
};
